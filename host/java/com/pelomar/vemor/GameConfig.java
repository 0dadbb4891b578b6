package com.pelomar.vemor;

/** The game's accounts with the distribution channels, which a channel's SDK is started with. */
public final class GameConfig {
    private GameConfig() {}

    /** The channel's record as a JSON object of strings, or null. */
    public static native String nativeReadGamePlatformInfo(int channel);
    public static native String nativeReadGameAppSecret(int channel);
    public static native String nativeReadGameAppID(int channel);
    public static native String nativeReadGameAppKey(int channel);
}
