import java.awt.image.BufferedImage;
import java.io.File;
import java.nio.file.Files;
import java.nio.file.Path;
import javax.imageio.ImageIO;

/** Packs pictures, row by row, into OUT.png and names their places in OUT.plist. Arguments: OUT PICTURE... */
final class SpriteSheet {
    private static final int WIDTH = 512;
    private static final int MAX_HEIGHT = 2048;
    private static final int GAP = 2;

    private static final String FRAME =
        "    <key>%s</key><dict><key>frame</key><string>{{%s,%s},{%s,%s}}</string></dict>\n";
    private static final String SHEET = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n"
        + "  <key>frames</key><dict>\n%s  </dict>\n"
        + "  <key>metadata</key><dict><key>textureFileName</key><string>%s</string></dict>\n</dict></plist>\n";

    public static void main(String[] args) throws Exception {
        BufferedImage sheet = new BufferedImage(WIDTH, MAX_HEIGHT, BufferedImage.TYPE_INT_ARGB);
        StringBuilder frames = new StringBuilder();
        int x = GAP;
        int y = GAP;
        int bottom = 0;
        for (int i = 1; i < args.length; i++) {
            File file = new File(args[i]);
            BufferedImage picture = ImageIO.read(file);
            if (x + picture.getWidth() + GAP > WIDTH) {
                x = GAP;
                y = bottom;
            }
            sheet.createGraphics().drawImage(picture, x, y, null);
            frames.append(FRAME.formatted(file.getName(), x, y, picture.getWidth(), picture.getHeight()));
            x += picture.getWidth() + GAP;
            bottom = Math.max(bottom, y + picture.getHeight() + GAP);
        }
        File texture = new File(args[0] + ".png");
        ImageIO.write(sheet.getSubimage(0, 0, WIDTH, bottom), "png", texture);
        Files.writeString(Path.of(args[0] + ".plist"), SHEET.formatted(frames, texture.getName()));
    }
}
