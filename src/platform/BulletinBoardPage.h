#pragma once

#include <string>

/// What a bulletin board that loads a web page would report.
class BulletinBoardPageListener {
public:
    virtual void onStartLoad() {}
    virtual void onFinishLoad() {}
    virtual void onFailLoadWithError(const std::string& /*error*/) {}
    virtual void onBtnAction() {}
    virtual void onLoadingTimeOut() {}

protected:
    ~BulletinBoardPageListener() = default;
};

/// The bulletin board that the host shows over the game. The host also places, times and closes it,
/// so show() is the only operation with an effect.
class BulletinBoardPage {
public:
    static void init(float /*x*/, float /*y*/, float /*width*/, float /*height*/, BulletinBoardPageListener*) {}
    static void show(const std::string& text);
    static void close() {}
    static void webKitSetLoadingTimeOut(int /*seconds*/) {}
};
