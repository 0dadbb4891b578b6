package com.pelomar.server;

import java.io.DataInputStream;
import java.io.IOException;
import java.nio.ByteBuffer;

/** One packet on the wire. It shares no code with the client's framing, so that each checks the other. */
record Frame(int opcode, byte[] body) {
    private static final int HEADER_SIZE = 16;
    private static final int LARGEST_SIZE = 131072;

    /** Reads the next frame. Anything but a well-formed one is an error. */
    static Frame read(DataInputStream input) throws IOException {
        int opcode = input.readInt();
        int length = input.readInt();
        int reserved = input.readInt();
        int checksum = input.readInt();
        if (length < 0 || length > LARGEST_SIZE - HEADER_SIZE || reserved != 0)
            throw new IOException("bad header");
        byte[] body = new byte[length];
        input.readFully(body);
        if (checksum != checksumOf(body))
            throw new IOException("bad checksum");
        return new Frame(opcode, body);
    }

    byte[] toBytes() {
        ByteBuffer bytes = ByteBuffer.allocate(HEADER_SIZE + body.length);
        return bytes.putInt(opcode).putInt(body.length).putInt(0).putInt(checksumOf(body)).put(body).array();
    }

    private static int checksumOf(byte[] body) {
        int hash = 0;
        for (int i = 0; i < body.length; i++) {
            int value = Byte.toUnsignedInt(body[i]);
            hash ^= i % 2 == 0 ? (hash << 7) ^ (hash >>> 3) ^ value : ~((hash << 11) ^ (hash >>> 5) ^ value);
        }
        return hash;
    }
}
