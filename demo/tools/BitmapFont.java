import java.awt.BasicStroke;
import java.awt.Color;
import java.awt.Font;
import java.awt.GradientPaint;
import java.awt.Graphics2D;
import java.awt.Rectangle;
import java.awt.RenderingHints;
import java.awt.Shape;
import java.awt.font.FontRenderContext;
import java.awt.font.GlyphVector;
import java.awt.image.BufferedImage;
import java.io.File;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.stream.IntStream;
import javax.imageio.ImageIO;

/**
 * Bakes the Latin letters of a TrueType font, shaded and outlined, into OUT.fnt (BMFont text) and OUT.png.
 * Arguments: OUT FONT SIZE TOP-COLOUR BOTTOM-COLOUR, the colours as RRGGBB.
 */
final class BitmapFont {
    private static final int PAGE = 512;
    private static final int GAP = 2;
    private static final Color OUTLINE = new Color(0x120C1E);
    private static final FontRenderContext METRICS = new FontRenderContext(null, true, true);

    private final BufferedImage page = new BufferedImage(PAGE, PAGE, BufferedImage.TYPE_INT_ARGB);
    private final StringBuilder chars = new StringBuilder();
    private final Font font;
    private final BasicStroke outline;
    private final GradientPaint shading;
    private final int base;
    private final int lineHeight;
    private int x = GAP;
    private int y = GAP;

    private BitmapFont(Font font, Color top, Color bottom) {
        this.font = font;
        float size = font.getSize2D();
        outline = new BasicStroke(size / 9, BasicStroke.CAP_ROUND, BasicStroke.JOIN_ROUND);
        shading = new GradientPaint(0, -size * 0.6f, top, 0, 0, bottom);
        // Capitals sit in the middle of the line, so that a centred caption looks centred.
        lineHeight = Math.round(size * 1.3f);
        base = Math.round(size);
    }

    public static void main(String[] args) throws Exception {
        Font font = Font.createFont(Font.TRUETYPE_FONT, new File(args[1])).deriveFont(Float.parseFloat(args[2]));
        BitmapFont baked = new BitmapFont(font, Color.decode("#" + args[3]), Color.decode("#" + args[4]));
        IntStream.concat(IntStream.rangeClosed(' ', '~'), "\u00a0\u00b7\u00d7\u2013\u2019".chars()).forEach(baked::add);
        baked.save(args[0]);
    }

    private void add(int letter) {
        GlyphVector glyph = font.createGlyphVector(METRICS, Character.toString(letter));
        Shape body = glyph.getOutline();
        Shape rim = outline.createStrokedShape(body);
        Rectangle box = rim.getBounds();
        box.grow(1, 1);
        if (x + box.width + GAP > PAGE) {
            x = GAP;
            y += lineHeight + 2 * GAP;
        }
        if (y + box.height > PAGE)
            throw new IllegalArgumentException("the font is too large for one page");

        Graphics2D pen = page.createGraphics();
        pen.setRenderingHint(RenderingHints.KEY_ANTIALIASING, RenderingHints.VALUE_ANTIALIAS_ON);
        pen.setRenderingHint(RenderingHints.KEY_STROKE_CONTROL, RenderingHints.VALUE_STROKE_PURE);
        pen.translate(x - box.x, y - box.y);
        pen.setPaint(OUTLINE);
        pen.fill(rim);
        pen.setPaint(shading);
        pen.fill(body);

        chars.append(
            "char id=%s x=%s y=%s width=%s height=%s xoffset=%s yoffset=%s xadvance=%s page=0\n".formatted(letter, x, y,
                box.width, box.height, box.x, base + box.y, Math.round(glyph.getGlyphMetrics(0).getAdvance() + 0.3f)));
        x += box.width + GAP;
    }

    private void save(String out) throws Exception {
        File picture = new File(out + ".png");
        ImageIO.write(page, "png", picture);
        Files.writeString(Path.of(out + ".fnt"),
            "info face=\"%s\" size=%s\n".formatted(font.getFamily(), font.getSize())
                + "common lineHeight=%s base=%s pages=1\n".formatted(lineHeight, base)
                + "page id=0 file=\"%s\"\n".formatted(picture.getName()) + chars);
    }
}
