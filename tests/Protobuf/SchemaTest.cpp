/*
 * Pins the generated Protobuf schema to fixed values, so that a change which would break the
 * exchange with the servers fails here. The tests look up files and messages by name in the
 * generated pool and compare message counts, descriptor lengths and the bytes of sample messages.
 * Messages are created through reflection, so a new case needs only a row of text and no generated
 * class. The last test decodes a body that lacks required fields.
 */
#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/message.h>
#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include <memory>

#include "Protobuf/Login.pb.h"

namespace {

using namespace google::protobuf;

const FileDescriptor* fileNamed(const std::string& name) {
    // Null if the file's generated code is not linked into the test, because only linked files
    // register themselves in this pool.
    return DescriptorPool::generated_pool()->FindFileByName(name + ".proto");
}

std::unique_ptr<Message> newMessage(const std::string& type) {
    // Takes the full name, so a nested type is written with its outer one, as in
    // "BattleInfo.Character".
    const Descriptor* descriptor = DescriptorPool::generated_pool()->FindMessageTypeByName(type);
    if (!descriptor) return nullptr;
    // The factory keeps the prototype; New makes a separate, empty message, which the caller owns.
    return std::unique_ptr<Message>(MessageFactory::generated_factory()->GetPrototype(descriptor)->New());
}

std::string hexOf(const std::string& bytes) {
    constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    // The bytes are read as unsigned because they serve as indices: 0xff gives 15 and 15, hence
    // "ff". Each one brings its own leading space, and the first space is removed at the end.
    for (const unsigned char byte : bytes) hex += {' ', kDigits[byte / 16], kDigits[byte % 16]};
    return hex.erase(0, 1);
}

}  // namespace

TEST(Schema, EveryFileIsRegisteredWithItsMessages) {
    // Only top-level messages are counted, not nested ones. A file with 0 must still be
    // registered.
    const std::pair<const char*, int> files[] = {{"Alliance", 27}, {"Arena", 12}, {"Attribute", 2},   {"Battle", 15},
                                                 {"Chat", 5},      {"Const", 0},  {"Consume", 3},     {"Equip", 4},
                                                 {"EquipOpr", 30}, {"Item", 2},   {"KT", 0},          {"Login", 2},
                                                 {"Player", 20},   {"Reward", 4}, {"Shop", 5},        {"Skill", 14},
                                                 {"Snapshot", 3},  {"Status", 0}, {"SysProtocol", 4}, {"War", 8}};
    for (const auto& [name, messages] : files) {
        // An assertion rather than an expectation, since the lines below dereference the result.
        ASSERT_NE(fileNamed(name), nullptr) << name;
        EXPECT_EQ(fileNamed(name)->message_type_count(), messages) << name;
        EXPECT_EQ(fileNamed(name)->options().java_package(), "com.quil.game.protocol") << name;
    }
}

// The servers are built from the same files: a corrected spelling or a dropped field shows in these lengths.
TEST(Schema, DescriptorsKeepTheirLengths) {
    const std::pair<const char*, size_t> files[] = {{"Player", 2000}, {"Snapshot", 431},   {"Battle", 3095},
                                                    {"KT", 4106},     {"Status", 3287},    {"Const", 3162},
                                                    {"Login", 260},   {"SysProtocol", 219}};
    for (const auto& [name, length] : files) {
        FileDescriptorProto descriptor;
        // CopyTo leaves out source information, so editing a comment in a schema does not change
        // these lengths.
        fileNamed(name)->CopyTo(&descriptor);
        EXPECT_EQ(descriptor.ByteSizeLong(), length) << name;
    }
}

// Each field starts with a tag, its number times 8 plus its wire type, written in groups of seven
// bits with the lowest first. "98 08" is 24 + 8 * 128 = 1048, which is field 131 with wire type 0,
// a varint. The value follows in the same form: 300 is "ac 02", that is 44 + 2 * 128.
TEST(Schema, MessagesHaveTheirWireBytes) {
    // The samples also fix the field types. A value of 0x10000000000 needs 64 bits, and -1 takes
    // ten bytes because the field is not zigzag encoded. Repeated numbers are not packed: skillId
    // 5 and 6 each carry the tag "80 0c". Fields set to 0, false or an empty text are still
    // written, as their presence is part of the message.
    const struct {
        // The full type name, the content in Protobuf's text format and the expected encoding. A
        // nested message is preceded by its length: in "aa 0b 07 a8 0b e9 07 b0 0b 03" the 07
        // covers the seven bytes after it, of which "e9 07" is 105 + 7 * 128 = 1001.
        const char *type, *fields, *bytes;
    } cases[] = {
        {"AttrInfo", "attribute {attrId: 1 attrValue: 2}", "aa 0b 06 a8 0b 01 b0 0b 02"},
        {"Attr", "attrId: 1 attrValue: -1", "a8 0b 01 b0 0b ff ff ff ff ff ff ff ff ff 01"},
        {"ConsumeItem", "type: 1 id: 0x10000000000 itemId: 3", "a8 0b 01 b0 0b 80 80 80 80 80 20 b8 0b 03"},
        {"KTConsumeInfo", "attrInfo {}", "aa 0b 00"},
        {"GemInfo", "pos: 1", "98 08 01"},
        {"KTArenaDefenderList", "playerId: 300", "e8 08 ac 02"},
        {"KTReplaceDefenderListRet", "defender {}", "f2 08 00"},
        {"KTSendChat", "chatMsg: 'hi' chatType: 1", "ca 07 02 68 69 d0 07 01"},
        {"KTAllianceSwitch", "tag: false", "c8 07 00"},
        {"KTAllianceFindC", "id: 5", "f8 0b 05"},
        {"KTAllianceInfoS", "name: ''", "fa 0c 00"},
        {"KTItemInfoSync", "itemInfos {id: 1 itemId: 2 count: 3 status: 0}",
         "da 0a 0c d8 0a 01 e0 0a 02 e8 0a 03 f0 0a 00"},
        {"KTSkillCarryRet", "version: 1", "f8 0b 01"},
        {"SkillInfo", "id: 1 itemId: 2 skillLevel: 3 status: 0", "f8 0b 01 80 0c 02 88 0c 03 90 0c 00"},
        {"KTSkillCarry", "roleId: 3 skillId: [5, 6]", "f8 0b 03 80 0c 05 80 0c 06"},
        {"KTSkillRefresh", "roleId: 3 lockInfo {}", "f8 0b 03 82 0c 00"},
        {"RewardItem", "itemId: 4 itemType: 2 itemCount: 10", "f8 06 04 80 07 02 88 07 0a"},
        {"RewardInfo", "coin: 0x100000000", "80 07 80 80 80 80 10"},
        {"KTPlayerReward", "flag: 1 rewards {gold: 100}", "f8 06 01 82 07 03 f8 06 64"},
        {"ShopItemInfo",
         "id: 'a1' itemId: 5 itemType: 2 itemCount: 1 buyType: 1 buyPrice: 100 buyDiscont: 0 level: 1 isAdd: true",
         "ca 07 02 61 31 d0 07 05 d8 07 02 e0 07 01 e8 07 01 f0 07 64 f8 07 00 80 08 01 88 08 01"},
        {"OPShopInfo", "type: 1 itemId: 'a1'", "c8 07 01 d2 07 02 61 31"},
        {"OPShopInfoRet", "type: 1 refreshCount: 2", "d0 07 01 d8 07 02"},
        {"KTEquipDress", "equipId: 5 roleId: 2 type: 1", "88 0a 05 90 0a 02 98 0a 01"},
        {"KTEquipEnhance", "equipId: 0x10000000000", "88 0a 80 80 80 80 80 20"},
        {"KTEquipStoneDressRet", "equipId: 5 stoneId: 8", "88 0a 05 98 0a 08"},
        {"KTEquipSmelt", "equipId: [3, 4]", "88 0a 03 88 0a 04"},
        {"KTEquipSmeltRet", "rewards {}", "8a 0a 00"},
        {"KTEquipSmeltInfoRet", "freeRefreshTimes: 2", "98 0a 02"},
        {"KTEquipSell", "quality: 3", "90 0a 03"},
        {"KTEquipCreditGodlyCreate", "equipId: 9", "08 09"},
        {"KTEquipFuseGodly", "equipId: 5 extendedEquipId: 7", "08 05 10 07"},
        {"KTEquipFuseGodlyRet", "extendedEquipId: 7", "08 07"},
        {"BeastInfo", "type: 2 level: 3", "a8 0b 02 b0 0b 03"},
        {"WarPassMapIdList", "mapIdInfos {type: 1001 mapId: [11, 12]}", "aa 0b 0a a8 0b e9 07 b0 0b 0b b0 0b 0c"},
        {"WarTimeList", "infos {type: 1001 times: 3}", "aa 0b 07 a8 0b e9 07 b0 0b 03"},
        {"KTWarBuyRet", "remainTimes: 2 nextBuyPrice: 50 type: 1001", "a8 0b 02 b0 0b 32 b8 0b e9 07"},
        {"KTAssembleFinish", "playerId: 1", "c8 07 01"},
        {"PlayerInfo", "credit: 1", "80 08 01"},
        {"KTSeeOtherPlayerInfo", "playerId: 1", "c8 07 01"},
        {"PlayerSnapshotInfo", "version: 1 allianceInfo {}", "c8 07 01 fa 07 00"},
        {"KTFastBattle", "mapId: 1", "a8 0b 01"},
        {"BattleInfo.Character", "state: 2", "e8 0b 02"},
        {"KTHeartBeat", "timeStamp: 1", "c8 07 01"},
        {"KTLogin", "puid: 'a'", "8a 0a 01 61"},
    };
    TextFormat::Parser parser;
    // The samples set just the fields of interest. Without this, the parser would refuse a message
    // whose required fields are missing.
    parser.AllowPartialMessage(true);
    for (const auto& [type, fields, bytes] : cases) {
        const auto message = newMessage(type);
        ASSERT_TRUE(message && parser.ParseFromString(fields, message.get())) << type;
        // The partial form goes with the partial parsing above: it does not demand the required
        // fields either.
        EXPECT_EQ(hexOf(message->SerializePartialAsString()), bytes) << type;
    }
}

TEST(Schema, AnIncompleteBodyWithBadTextStillYieldsItsFields) {
    KTLogin login;
    // "8a 0a" is the tag of field 161 with two bytes of text, ff fe, which are not valid UTF-8.
    // "b8 0a" is field 167 with the value 7. The literal may be passed as a C string because it
    // holds no zero byte.
    ASSERT_TRUE(login.ParsePartialFromString("\x8a\x0a\x02\xff\xfe\xb8\x0a\x07"));
    EXPECT_FALSE(login.IsInitialized());
    EXPECT_EQ(login.puid(), "\xff\xfe");
    EXPECT_EQ(login.serverid(), 7);
    // The body has no version, so this is the default from the schema.
    EXPECT_EQ(login.version(), "0.0.1");
}
