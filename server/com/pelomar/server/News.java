package com.pelomar.server;

/** The file that the client's announcement page downloads. The highest "orderNo" is shown first. */
final class News {
    // clang-format off
    static final String FILE = """
        {"announcementConfig": [
          {"AnnouncementId": 1, "idName": "No. 1", "orderNo": 1, "Title": "Welcome to Kelvaris",
           "Msg": "Your heroes fight on while you are away. Come back often to collect what they have won.",
           "timeMsg": "none", "StartTime": 0, "EndTime": 2147483647, "severDelayTime": 0, "picPath": "none",
           "IsHaveButton": 0, "ButtonText": "My heroes", "ButtonType": 0, "ButtonGoPage": "EquipmentPage",
           "changeOrPush": 0, "AdventureId": 0},
          {"AnnouncementId": 2, "idName": "No. 2", "orderNo": 2, "Title": "The Shop Is Open",
           "Msg": "Short of gems? The merchants have come to the keep with full carts.",
           "timeMsg": "Every day", "StartTime": 0, "EndTime": 2147483647, "severDelayTime": 0, "picPath": "none",
           "IsHaveButton": 1, "ButtonText": "To the shop", "ButtonType": 0, "ButtonGoPage": "RechargePage",
           "changeOrPush": 1, "AdventureId": 0},
          {"AnnouncementId": 3, "idName": "No. 3", "orderNo": 3, "Title": "The Moon Festival",
           "Msg": "Gift codes are hidden all over the keep. Each one opens a chest.",
           "timeMsg": "Until the new moon", "StartTime": 0, "EndTime": 2147483647, "severDelayTime": 0,
           "picPath": "icons/chest.png", "IsHaveButton": 1, "ButtonText": "Enter a code", "ButtonType": 0,
           "ButtonGoPage": "CDKeyMsgPage", "changeOrPush": 1, "AdventureId": 0}
        ]}
        """;
        // clang-format on

        private News() {}
}
