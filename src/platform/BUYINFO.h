#pragma once

#include <string>

/// One purchase, on its way from the scripts to the channel and back to the listeners.
struct BUYINFO {
    std::string cooOrderSerial;  ///< From libOS::generateSerial, or the channel's own.
    std::string productId;       ///< The product's id in the channel's shop.
    std::string productName;
    float productPrice = 1.0f;
    float productOrignalPrice = 1.0f;  ///< The price before any discount.
    int productCount = 1;
    std::string description;
    int serverId = 0;
    std::string serverName;
    int roleId = 0;
    std::string roleName;
    bool useIAP = false;  ///< Pay through the store's in-app purchase.
};
