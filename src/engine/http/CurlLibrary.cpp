#include "engine/http/CurlLibrary.h"

#include <curl/curl.h>

namespace engine {

CurlLibrary::CurlLibrary() { curl_global_init(CURL_GLOBAL_ALL); }

CurlLibrary::~CurlLibrary() { curl_global_cleanup(); }

}  // namespace engine
