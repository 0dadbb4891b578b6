/*
 * Polls the update flow and turns its changes into displays, boxes and the final step.
 * followUpdate compares the two states of SeverConsts with the last ones seen, so a change is
 * handled once however often the method is called. The checks finish when the channel's own check
 * is done and the server list is current. After a finished update that leads to a restart;
 * otherwise the login can go on.
 */
#include "core/Language.h"
#include "login/ChannelRole.h"
#include "login/LoadingFrame.h"
#include "login/LoginTexts.h"
#include "platform/GamePlatformInfo.h"
#include "platform/libOS.h"
#include "shell/driver/GamePrecedure.h"

using ListState = SeverConsts::ListState;
using UpdateState = SeverConsts::UpdateState;

namespace {

/// Other channels offer a new package through their own SDK.
bool offersNewPackageItself() {
    const PlatformRoleItem* role = channelRole();
    // A channel with no role entry counts as offering it here too.
    return !role || role->isUsePrivateBigVersionUpdate == 1;
}

}  // namespace

void LoadingFrame::prepareChecks() {
    // The remembered states go back to the start so that the new round's changes are noticed.
    // mIsUpdateChecked is left alone, so the channel's own check is not repeated.
    mIsUpdateDone = false;
    mLastListState = ListState::NotStarted;
    mLastUpdateState = UpdateState::NotStarted;
    SeverConsts::Get()->init(GamePlatformInfo::Get()->getConfigFileName());
}

void LoadingFrame::followUpdate(GamePrecedure& driver) {
    SeverConsts& flow = *SeverConsts::Get();
    if (mIsUpdateChecked && flow.getListState() == ListState::NotStarted) {
        // Too many failed connections have discarded the server list, and without one there is nowhere to go.
        prepareChecks();
        showLoginArea(false);
        showUpdateChecking();
        flow.start();
    }
    if (mLastListState != flow.getListState()) onListState(flow.getListState());
    if (mLastUpdateState != flow.getUpdateState()) onUpdateState(flow.getUpdateState());

    // onListState has just brought mLastListState up to date. showUpdateDone sets mIsUpdateDone,
    // which keeps this to one run per round of checks.
    if (mLastListState == ListState::Current && mIsUpdateChecked && !mIsUpdateDone) finishChecks(driver);
    if (mLastUpdateState == UpdateState::Downloading) showDownloadProgress();
}

void LoadingFrame::onListState(ListState state) {
    mLastListState = state;
    SeverConsts& flow = *SeverConsts::Get();
    // No question is asked once an update is under way.
    if (state == ListState::UpdateAvailable && flow.getUpdateState() == UpdateState::NotStarted) {
        libOS::Get()->showMessagebox(loginTexts::updateQuestion(flow.getUpdateSize(), flow.getServerList().updateMsg),
                                     kConfirmUpdateBox);
    } else if (state == ListState::NewPackageNeeded) {
        if (offersNewPackageItself()) libOS::Get()->showMessagebox(loginTexts::newPackageNeeded(), kNewPackageBox);
        flow.clearVersion();
    } else if (state == ListState::Failed) {
        showUpdateCheckingFailed();
    }
}

void LoadingFrame::onUpdateState(UpdateState state) {
    mLastUpdateState = state;
    // Finished has no display here: finishChecks looks at it once the list is current.
    if (state == UpdateState::Preparing) {
        showUpdateFileChecking();
    } else if (state == UpdateState::Downloading) {
        showUpdateUpdating();
    } else if (state == UpdateState::Failed) {
        showUpdateFailed();
    }
}

void LoadingFrame::showDownloadProgress() {
    const uint64_t downloaded = SeverConsts::Get()->getDownloadedBytes();
    const uint64_t requested = SeverConsts::Get()->getRequestedBytes();
    // The division below needs a total. Once there is one, 512 of 2048 bytes give 0.25, shown as
    // 25%.
    if (requested == 0) return;
    showPersent(static_cast<float>(downloaded) / static_cast<float>(requested),
                loginTexts::downloadProgress(downloaded, requested));
}

void LoadingFrame::finishChecks(GamePrecedure& driver) {
    const bool hasUpdated = mLastUpdateState == UpdateState::Finished;
    if (hasUpdated) showPersent(1, "");
    // A channel may report its login before there is a list to select from.
    if (mIsLogined && mSeverId <= 0) selectDefaultServer();
    // Comes after the selection, so the server's name is in place when the login area appears.
    showUpdateDone();

    if (hasUpdated) {
        driver.reEnterLoading();
        libOS::Get()->requestRestart();
    } else if (SeverConsts::Get()->isVersionCleared()) {
        // The texts and settings read at launch came from the update that has been discarded since.
        driver.readTables(true);
        Language::Get()->updateVersionNode();
    }
}
