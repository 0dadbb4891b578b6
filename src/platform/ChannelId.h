/*
 * Gives the channels fixed numbers, written out because the same numbers travel to and from the
 * host as plain ints. Renumbering one would detach it from its record and its account prefix.
 */
#pragma once

/// The distribution channels, as libPlatform::getPlatformId names them. A host may report others.
enum ChannelId : int {
    SDKID_UNKNOWNED = 0,
    SDKID_QUORIN = 1,
    SDKID_TALBEK = 2,
    SDKID_MURVA = 3,
    SDKID_SELDO = 4,
    SDKID_KORRIN = 5,
    SDKID_PADEX = 6,
    SDKID_FENDRA = 7,
    SDKID_ZUVI = 8,
    SDKID_HOLMAR = 9,
    SDKID_BRESK = 10,
    SDKID_NORVEL = 11,
    SDKID_TESKA = 12,
    SDKID_GIRVO = 13,
    SDKID_LUNDEK = 14,
    SDKID_ORMICA = 15,
    SDKID_SELDOT = 16,
    SDKID_KORRIN2 = 17,
    SDKID_WESKO = 18,
    SDKID_MOVRIT = 20,
    SDKID_MOVRIT2 = 21,
    SDKID_MOVRIT3 = 22,
    SDKID_ZEPHCHANNEL = 888,
    SDKID_WIN32 = 999,
};
