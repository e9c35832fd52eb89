#include "engine/web/CurlLibrary.h"

#include <dlfcn.h>

#include <mutex>
#include <stdexcept>
#include <string>

namespace engine {

namespace {

template <class F>
void Resolve(void* library, const char* name, F& out) {
    void* symbol = ::dlsym(library, name);
    if (!symbol) throw std::runtime_error(std::string("libcurl could not be loaded: no ") + name);
    out = reinterpret_cast<F>(symbol);
}

CurlLibrary Load() {
    // The soname of the library the build compiles against.
    void* library = ::dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* why = ::dlerror();
        throw std::runtime_error(std::string("libcurl could not be loaded: ") + (why ? why : "unknown error"));
    }
    CurlLibrary curl{};
    Resolve(library, "curl_global_init", curl.global_init);
    Resolve(library, "curl_easy_strerror", curl.easy_strerror);
    Resolve(library, "curl_easy_init", curl.easy_init);
    Resolve(library, "curl_easy_reset", curl.easy_reset);
    Resolve(library, "curl_easy_cleanup", curl.easy_cleanup);
    Resolve(library, "curl_easy_setopt", curl.easy_setopt);
    Resolve(library, "curl_easy_getinfo", curl.easy_getinfo);
    Resolve(library, "curl_slist_append", curl.slist_append);
    Resolve(library, "curl_slist_free_all", curl.slist_free_all);
    Resolve(library, "curl_multi_init", curl.multi_init);
    Resolve(library, "curl_multi_cleanup", curl.multi_cleanup);
    Resolve(library, "curl_multi_add_handle", curl.multi_add_handle);
    Resolve(library, "curl_multi_remove_handle", curl.multi_remove_handle);
    Resolve(library, "curl_multi_perform", curl.multi_perform);
    Resolve(library, "curl_multi_info_read", curl.multi_info_read);
    Resolve(library, "curl_multi_poll", curl.multi_poll);
    // curl_global_init is not safe to race with transfers, so it runs before any handle exists.
    if (curl.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw std::runtime_error("libcurl could not be initialised");
    return curl;
}

} // namespace

const CurlLibrary& CurlLibrary::Get() {
    // A failed load throws out of the initialiser, so the next call tries again.
    static const CurlLibrary curl = Load();
    return curl;
}

} // namespace engine
