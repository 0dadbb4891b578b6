import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.StringJoiner;

/**
 * Arguments: FOLDER CLASS_PATH... Writes the source of a twin of each class of the desktop host: the same natives,
 * and the same public methods with a call of the Recorder for a body.
 */
public final class RecordingHostWriter {
    public static void main(String[] arguments) throws Exception {
        for (int index = 1; index < arguments.length; index++) {
            Class<?> type = Class.forName(arguments[index].replace('/', '.'));
            StringJoiner source = new StringJoiner("\n");
            source.add("package " + type.getPackageName() + ";").add("public class " + type.getSimpleName() + " {");
            for (Method method : type.getDeclaredMethods()) {
                if (Modifier.isPublic(method.getModifiers()))
                    source.add(twinOf(method));
            }
            Path file = Path.of(arguments[0], arguments[index] + ".java");
            Files.createDirectories(file.getParent());
            Files.writeString(file, source.add("}\n").toString());
        }
    }

    private static String twinOf(Method method) {
        StringJoiner parameters = new StringJoiner(", ", "(", ")");
        StringJoiner arguments = new StringJoiner(", ", "(", ")").add('"' + method.getName() + '"');
        for (var parameter : method.getParameters()) {
            parameters.add(parameter.getType().getSimpleName() + " " + parameter.getName());
            arguments.add(parameter.getName());
        }
        String result = method.getReturnType().getSimpleName();
        String head = Modifier.toString(method.getModifiers()) + " " + result + " " + method.getName() + parameters;
        if (Modifier.isNative(method.getModifiers()))
            return head + ";";
        return head + " { " + (result.equals("void") ? "" : "return ") + "fixture.Recorder." + result + "Call"
            + arguments + "; }";
    }
}
