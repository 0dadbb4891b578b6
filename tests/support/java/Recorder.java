package fixture;

import com.pelomar.engine.EngineHelper;
import java.nio.charset.StandardCharsets;
import java.util.ArrayDeque;
import java.util.Arrays;
import java.util.HashMap;
import java.util.HashSet;
import java.util.Map;
import java.util.Queue;
import java.util.Set;
import java.util.stream.Collectors;

/** The Java half of JavaHost.h: notes the calls that reach the recording host, and gives the answers a test set. */
public final class Recorder {
    private static final Queue<String> CALLS = new ArrayDeque<>();
    private static final Map<String, String> ANSWERS = new HashMap<>();
    private static final Set<String> FAILING = new HashSet<>();

    static { System.loadLibrary("kelvaris"); }

    private Recorder() {}

    // For the test

    public static void reset() {
        CALLS.clear();
        ANSWERS.clear();
        FAILING.clear();
    }

    public static void answer(String method, String value) { ANSWERS.put(method, value); }
    public static void failIn(String method) { FAILING.add(method); }
    public static String takeCall() { return CALLS.poll(); }

    /** Each character of `latin1` stands for one byte of the answer, so that any bytes can be sent. */
    public static void answerInput(String latin1, boolean cancelled) {
        byte[] bytes = latin1.getBytes(StandardCharsets.ISO_8859_1);
        if (cancelled) {
            EngineHelper.nativeSetEditTextDialogCancelResult(bytes);
        } else {
            EngineHelper.nativeSetEditTextDialogResult(bytes);
        }
    }

    // For the recording host

    public static void voidCall(String method, Object... arguments) {
        if (FAILING.contains(method))
            throw new IllegalStateException(method + " fails as the test asked");
        CALLS.add(method + Arrays.stream(arguments).map(String::valueOf).collect(Collectors.joining(", ", "(", ")")));
    }

    public static String StringCall(String method, Object... arguments) {
        voidCall(method, arguments);
        return ANSWERS.get(method);
    }

    public static boolean booleanCall(String method, Object... arguments) {
        return Boolean.parseBoolean(StringCall(method, arguments));
    }

    public static int intCall(String method, Object... arguments) {
        String answer = StringCall(method, arguments);
        return answer == null ? 0 : Integer.parseInt(answer);
    }
}
