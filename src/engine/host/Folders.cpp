#include "engine/host/Folders.h"

#include "engine/files/FileUtils.h"
#include "engine/files/Package.h"
#include "engine/host/JniSupport.h"
#include "engine/host/Native.h"

namespace engine {
namespace {

std::string gApkPath;
std::string gExternalStoragePath;

}  // namespace

const std::string& getApkPath() { return gApkPath; }

const std::string& getAppExternalStoragePath() { return gExternalStoragePath; }

ENGINE_NATIVE(void, EngineHelper, nativeSetApkPath)(JNIEnv*, jclass, jstring packagePath, jstring externalStorage) {
    guarded([&] {
        gApkPath = JniSupport::jstring2string(packagePath);
        gExternalStoragePath = JniSupport::jstring2string(externalStorage);
        package::open(getApkPath());
    });
}

ENGINE_NATIVE(void, EngineHelper, nativeSetWritablePath)(JNIEnv*, jclass, jstring path) {
    guarded([&] { FileUtils::instance().setWritablePath(JniSupport::jstring2string(path)); });
}

}  // namespace engine
