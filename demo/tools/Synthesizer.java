import java.io.ByteArrayInputStream;
import java.io.File;
import java.nio.ByteBuffer;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.Locale;
import javax.sound.sampled.AudioFileFormat;
import javax.sound.sampled.AudioFormat;
import javax.sound.sampled.AudioInputStream;
import javax.sound.sampled.AudioSystem;

/**
 * Plays a score into a WAV file. Arguments: SCORE OUT.
 *
 * <p>A line of a score is an instrument, the seconds that a step lasts, and its steps: a note (A4, C#5), a chord
 * (A3+C4+E4) or a rest (.). Lines of one instrument follow each other; the instruments play together. A line that
 * starts with # is a comment. What still rings at the end is heard at the start, so a piece loops without a seam.
 */
final class Synthesizer {
    private static final int RATE = 44100;
    private static final double PEAK = 0.7;

    private enum Instrument {
        HARP(0.5, 0.004, 0.45, 1, 0.4, 0.15, 0.06),
        BELL(0.55, 0.006, 0.8, 1, 0, 0.22, 0, 0.07),
        STRINGS(0.22, 0.6, 1.1, 1, 0.5, 0.25, 0.12),
        BASS(0.7, 0.01, 0.22, 1, 0.6, 0.3, 0.1),
        TICK(1, 0.001, 0.014, 1, 0.5);

        final double loudness;
        final double attack;
        final double decay;
        final double[] harmonics;

        Instrument(double loudness, double attack, double decay, double... harmonics) {
            this.loudness = loudness;
            this.attack = attack;
            this.decay = decay;
            this.harmonics = harmonics;
        }

        double sample(double pitch, double time) {
            double wave = 0;
            for (int i = 0; i < harmonics.length; i++) {
                wave += harmonics[i] * Math.sin(2 * Math.PI * pitch * (i + 1) * time);
            }
            return wave * loudness * Math.min(1, time / attack) * Math.exp(-time / decay);
        }
    }

    private double[] sound = new double[0];
    private final double[] clocks = new double[Instrument.values().length];

    public static void main(String[] args) throws Exception {
        Synthesizer synthesizer = new Synthesizer();
        for (String line : Files.readAllLines(Path.of(args[0]))) {
            if (!line.isBlank() && !line.startsWith("#"))
                synthesizer.playLine(line.trim().split("\\s+"));
        }
        synthesizer.save(new File(args[1]));
    }

    private void playLine(String[] words) {
        Instrument instrument = Instrument.valueOf(words[0].toUpperCase(Locale.ROOT));
        for (String step : Arrays.copyOfRange(words, 2, words.length)) {
            for (String note : step.split("\\+")) {
                if (!note.equals("."))
                    playNote(instrument, pitchOf(note), clocks[instrument.ordinal()]);
            }
            clocks[instrument.ordinal()] += Double.parseDouble(words[1]);
        }
    }

    private static double pitchOf(String note) {
        int semitone = "C D EF G A B".indexOf(note.charAt(0)) + (note.contains("#") ? 1 : 0);
        int octave = note.charAt(note.length() - 1) - '0';
        return 440 * Math.pow(2, octave - 4 + (semitone - 9) / 12.0);
    }

    private void playNote(Instrument instrument, double pitch, double start) {
        int first = (int) (start * RATE);
        int count = (int) (instrument.decay * 6 * RATE);
        if (sound.length < first + count)
            sound = Arrays.copyOf(sound, 2 * (first + count));
        for (int i = 0; i < count; i++) sound[first + i] += instrument.sample(pitch, (double) i / RATE);
    }

    private void save(File out) throws Exception {
        double[] loop = new double[(int) (Arrays.stream(clocks).max().orElseThrow() * RATE)];
        for (int i = 0; i < sound.length; i++) loop[i % loop.length] += sound[i];
        double gain = PEAK * Short.MAX_VALUE / Arrays.stream(loop).map(Math::abs).max().orElseThrow();

        ByteBuffer samples = ByteBuffer.allocate(loop.length * Short.BYTES);
        for (double value : loop) samples.putShort((short) (value * gain));
        AudioFormat format = new AudioFormat(RATE, Short.SIZE, 1, true, true);
        AudioSystem.write(new AudioInputStream(new ByteArrayInputStream(samples.array()), format, loop.length),
            AudioFileFormat.Type.WAVE, out);
    }
}
