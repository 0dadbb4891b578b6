#include "core/transfers/CurlUpload.h"

#include <sys/stat.h>

#include <cstdio>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/http/CurlTransfer.h"

namespace {

using Listener = CurlUpload::UploadListener;

/// Logs the dialogue with the server. Of our own lines it keeps only the command, since the rest may be a password.
int logDialogue(CURL*, curl_infotype kind, char* bytes, size_t size, void*) {
    if (kind != CURLINFO_HEADER_IN && kind != CURLINFO_HEADER_OUT) return 0;
    const bool isOurs = kind == CURLINFO_HEADER_OUT;
    std::string line(bytes, size);
    line = line.substr(0, line.find_first_of(isOurs ? " \r\n" : "\r\n"));
    engine::log("%c %s", isOurs ? '>' : '<', line.c_str());
    return 0;
}

class UploadTask : public TransferTask {
public:
    UploadTask(CurlUpload::UploadFile job, const ListenerSet<Listener>& listeners)
        : TransferTask(job.url), mJob(std::move(job)), mListeners(listeners) {}

private:
    /// Has libcurl ask for the size of the remote file and append the rest.
    static constexpr curl_off_t kFromRemoteEnd = -1;

    bool transfer(engine::CurlTransfer& curl) override {
        mError = CurlUpload::kNothingSent;
        if (!openFile(curl)) return false;
        setOptions(curl);
        for (int attempt = 0; attempt < mJob.tries; ++attempt) {
            // Until some of the file has been sent, whatever the server has under that name is not its beginning.
            if (std::ftell(mFile.get()) > 0) curl.set(CURLOPT_RESUME_FROM_LARGE, kFromRemoteEnd);
            std::rewind(mFile.get());
            const CURLcode result = curl.perform();
            if (result == CURLE_OK) return true;
            mError = result == CURLE_FAILED_INIT ? CurlUpload::kNoTransfer : result;
        }
        return false;
    }

    void finish(bool transferred) override {
        if (transferred) {
            mListeners.notify(&Listener::uploaded, mJob);
        } else {
            mListeners.notify(&Listener::uploadFailed, mJob, mError);
        }
    }

    bool openFile(engine::CurlTransfer& curl) {
        mFile.reset(std::fopen(mJob.path.c_str(), "rbe"));
        struct stat status {};
        if (!mFile || ::fstat(fileno(mFile.get()), &status) != 0) {
            engine::log("%s: %s", mJob.path.c_str(), std::generic_category().message(errno).c_str());
            return false;
        }
        curl.set(CURLOPT_INFILESIZE_LARGE, curl_off_t{status.st_size});
        return true;
    }

    void setOptions(engine::CurlTransfer& curl) {
        curl.set(CURLOPT_UPLOAD, 1L);
        curl.set(CURLOPT_READFUNCTION, &read);
        curl.set(CURLOPT_READDATA, mFile.get());
        curl.set(CURLOPT_SEEKFUNCTION, &seek);
        curl.set(CURLOPT_SEEKDATA, mFile.get());
        curl.set(CURLOPT_FTPPORT, "-");
        curl.set(CURLOPT_FTP_CREATE_MISSING_DIRS, 1L);
        curl.set(CURLOPT_DEBUGFUNCTION, &logDialogue);
        curl.set(CURLOPT_VERBOSE, 1L);
    }

    static size_t read(char* bytes, size_t size, size_t count, void* source) {
        auto* file = static_cast<std::FILE*>(source);
        const size_t filled = std::fread(bytes, 1, size * count, file);
        return std::ferror(file) ? CURL_READFUNC_ABORT : filled;
    }

    static int seek(void* source, curl_off_t offset, int origin) {
        return ::fseeko(static_cast<std::FILE*>(source), offset, origin) == 0 ? CURL_SEEKFUNC_OK : CURL_SEEKFUNC_FAIL;
    }

    const CurlUpload::UploadFile mJob;
    const ListenerSet<Listener>& mListeners;
    engine::Handle<std::FILE, std::fclose> mFile;
    int mError = CurlUpload::kNoTransfer;
};

}  // namespace

void CurlUpload::uploadFile(const std::string& url, const std::string& note, const std::string& path, int tries) {
    mQueue.push(std::make_shared<UploadTask>(UploadFile{url, note, path, tries}, mListeners));
}
