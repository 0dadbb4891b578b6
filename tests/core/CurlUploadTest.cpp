#include "core/transfers/CurlUpload.h"

#include <curl/curl.h>
#include <gmock/gmock.h>

#include <csignal>

#include "engine/files/Disk.h"
#include "support/Eventually.h"
#include "support/LogCapture.h"
#include "support/Noise.h"
#include "support/Paths.h"
#include "support/Sandbox.h"

using testing::HasSubstr;
using testing::Not;

namespace {

/// Runs ftp_server.py, which describes the faults.
class FtpServer {
public:
    FtpServer(const std::string& root, const std::string& faults) {
        ::setenv("no_proxy", "127.0.0.1", 1);
        // Debian's own interpreter is the one that sees its packages.
        const std::string command = "exec /usr/bin/python3 '" + sourcePath("tests/core/ftp_server.py") + "' " + root;
        mOutput.reset(::popen((command + " " + faults).c_str(), "re"));
        if (std::fscanf(mOutput.get(), "%d %d", &mProcess, &mPort) != 2) throw std::runtime_error("no FTP server");
    }
    ~FtpServer() { ::kill(mProcess, SIGTERM); }

    std::string url(const std::string& path) const {
        return "ftp://player:s3cret@127.0.0.1:" + std::to_string(mPort) + path;
    }

private:
    engine::Handle<std::FILE, ::pclose> mOutput;
    pid_t mProcess = 0;
    int mPort = 0;
};

class Uploads : public testing::Test, public CurlUpload::UploadListener {
protected:
    Uploads() {
        sandbox.addToHome("replay", content);
        CurlUpload::Get()->addListener(this);
    }

    /// The error that the listeners hear; 0 for success.
    int upload(const std::string& url, const std::string& file, int tries) {
        mError.reset();
        CurlUpload::Get()->uploadFile(url, "note", sandbox.home(file), tries);
        EXPECT_TRUE(eventually([&] {
            CurlUpload::Get()->update();
            return mError.has_value();
        }));
        return mError.value();
    }

    Sandbox sandbox;
    const std::string content = noise(4 << 20);

private:
    void uploaded(const CurlUpload::UploadFile& job) override { uploadFailed(job, 0); }

    void uploadFailed(const CurlUpload::UploadFile& job, int error) override {
        EXPECT_EQ(job.note, "note");
        mError = error;
    }

    std::optional<int> mError;
};

TEST_F(Uploads, ResumeWhereTheyWereCutAndLogNoPassword) {
    const FtpServer server(sandbox.package(), "cut refuse");
    LogCapture log;
    EXPECT_EQ(upload(server.url("/new/folder/replay"), "replay", 3), 0);
    EXPECT_TRUE(engine::disk::read(sandbox.package("new/folder/replay")) == content);
    EXPECT_THAT(log.text(), HasSubstr("> APPE\n"));
    EXPECT_THAT(log.text(), Not(HasSubstr("s3cret")));
}

TEST_F(Uploads, DoNotTakeAnOlderRemoteFileForTheirOwnBeginning) {
    sandbox.addToPackage("replay", "last week's");
    const FtpServer server(sandbox.package(), "refuse");
    EXPECT_EQ(upload(server.url("/replay"), "replay", 2), 0);
    EXPECT_TRUE(engine::disk::read(sandbox.package("replay")) == content);
}

TEST_F(Uploads, ReportWhyTheyFailed) {
    const FtpServer server(sandbox.package(), "refuse refuse");
    EXPECT_EQ(upload(server.url("/replay"), "absent", 2), CurlUpload::kNothingSent);
    EXPECT_EQ(upload(server.url("/replay"), "replay", 0), CurlUpload::kNothingSent);
    EXPECT_EQ(upload(server.url("/replay"), "replay", 2), CURLE_LOGIN_DENIED);
    EXPECT_EQ(upload(server.url("/replay"), ".", 1), CURLE_ABORTED_BY_CALLBACK);
}

}  // namespace
