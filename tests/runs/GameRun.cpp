/*
 * Runs the game as a child process on a private package and home, and turns its log and exit
 * status into test results. Launches go through spawn(), which sends both output streams to one
 * log file; the waiting methods poll that file and the process. The child is reaped in hasEnded(),
 * through which finish(), kill(), awaitLog() and the destructor learn of its end. A run must have
 * ended before the next one starts.
 */
#include "runs/GameRun.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <iostream>
#include <regex>
#include <thread>

#include "engine/base/Handle.h"
#include "engine/files/Disk.h"
#include "support/Paths.h"

namespace {

constexpr char kLogFile[] = "run.log";
constexpr char kStepsFile[] = "run.steps";
constexpr std::chrono::milliseconds kPollInterval(20);
constexpr int kSignalStatusBase = 128;

}  // namespace

GameRun::GameRun() {
    ::setenv("HOST_JVM_OPTIONS", "-Xcheck:jni", 1);
    files.copyDemoPackage();
    const std::string config = engine::disk::read(files.package("game.cfg")).value();
    // The pattern takes the scheme, digits, dots and colons, so a path behind the address stays as
    // it is.
    files.addToPackage("game.cfg", std::regex_replace(config, std::regex("http://[0-9.:]+"), server.addressOf("")));
}

GameRun::~GameRun() {
    if (!hasEnded()) {
        ::kill(mProcess, SIGTERM);
        // Waiting here completes the log that is printed below, and lets the checks in finish()
        // still count for HasFailure().
        finish();
    }
    if (HasFailure()) std::cerr << "The game's log:\n" << log();
}

std::string GameRun::enterSteps() { return engine::disk::read(sourcePath("demo/steps/enter.steps")).value(); }

int GameRun::play(const std::string& steps) {
    start(steps);
    return finish();
}

void GameRun::start(const std::string& steps) {
    files.addToHome(kStepsFile, steps);
    spawn(launchCommand({"--headless", "--steps", files.home(kStepsFile)}));
}

int GameRun::finish() {
    while (!hasEnded()) std::this_thread::sleep_for(kPollInterval);
    for (const char* complaint : {"in native method", "WARNING: JNI", "Sanitizer",
                                  "runtime error:", "Exception in thread", "ended in an exception"}) {
        EXPECT_EQ(countInLog(complaint), 0) << complaint;
    }
    return mStatus;
}

void GameRun::kill() {
    if (!hasEnded()) ::kill(mProcess, SIGKILL);
    finish();
}

std::vector<std::string> GameRun::launchCommand(const std::vector<std::string>& options) const {
    std::vector<std::string> command{buildPath("launch"), "--package", files.package(), "--home", files.home()};
    command.insert(command.end(), options.begin(), options.end());
    return command;
}

void GameRun::spawn(const std::vector<std::string>& command) {
    std::vector<char*> words;
    // The pointers lead into the strings of command, which must stay alive until execvp(); a null
    // pointer has to end the list.
    for (const std::string& word : command) words.push_back(const_cast<char*>(word.c_str()));
    words.push_back(nullptr);
    // Truncating gives each run a log of its own, so mMatched goes back to 0 as well.
    const engine::Descriptor output(::open(files.home(kLogFile).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600));

    mMatched = 0;
    mProcess = ::fork();
    if (mProcess < 0) throw std::runtime_error("cannot fork");
    if (mProcess > 0) return;
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);  // a test that is timed out takes its game along
    ::dup2(output.get(), STDOUT_FILENO);
    ::dup2(output.get(), STDERR_FILENO);
    if (::chdir(files.home().c_str()) == 0) ::execvp(words[0], words.data());
    ::_exit(127);
}

bool GameRun::awaitLog(const std::string& text) {
    for (bool ended = false; !ended; std::this_thread::sleep_for(kPollInterval)) {
        // Asked before the log is read, so that text written just before the end is still found in
        // the last pass.
        ended = hasEnded();
        if (const size_t found = log().find(text, mMatched); found != std::string::npos) {
            // A match of 12 characters at 100 moves the next search to 112.
            mMatched = found + text.size();
            return true;
        }
    }
    return false;
}

std::string GameRun::log() const { return engine::disk::read(files.home(kLogFile)).value_or(""); }

int GameRun::countInLog(const std::string& text) const {
    const std::string lines = log();
    int count = 0;
    for (size_t at = lines.find(text); at != std::string::npos; at = lines.find(text, at + text.size())) ++count;
    return count;
}

void GameRun::extendMainScript(const std::string& lua) const {
    files.addToPackage("lua/main.lua", engine::disk::read(files.package("lua/main.lua")).value_or("") + "\n" + lua);
}

bool GameRun::hasEnded() {
    int status = 0;
    // With WNOHANG this gives 0 while the child runs. A reaped id is forgotten, since the system
    // may hand it to another process, which a later kill() would hit. Death by SIGKILL, signal 9,
    // becomes status 137.
    if (mProcess != 0 && ::waitpid(mProcess, &status, WNOHANG) == mProcess) {
        mProcess = 0;
        mStatus = WIFEXITED(status) ? WEXITSTATUS(status) : kSignalStatusBase + WTERMSIG(status);
    }
    return mProcess == 0;
}
