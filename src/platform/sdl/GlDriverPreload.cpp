#include "GlDriverPreload.h"

#include <GLES2/gl2.h>

#include <cstdlib>
#include <dlfcn.h>
#include <string>

namespace {

// Mesa looks in LIBGL_DRIVERS_PATH first, else in the dri folder beside the GL libraries.
std::string driverFile() {
    std::string folder;
    if (const char* paths = std::getenv("LIBGL_DRIVERS_PATH"); paths && *paths) {
        folder = std::string(paths).substr(0, std::string(paths).find(':'));
    } else {
        Dl_info gl{};
        if (dladdr(reinterpret_cast<void*>(&glGetString), &gl) == 0 || !gl.dli_fname) {
            return {};
        }
        folder = gl.dli_fname;
        folder = folder.substr(0, folder.rfind('/') + 1) + "dri";
    }
    return folder + "/swrast_dri.so";
}

} // namespace

GlDriverPreload::GlDriverPreload() {
    loading_ = std::thread([this] {
        const std::string file = driverFile();
        // Flags as Mesa's own loader opens it, so that its opening finds this one.
        library_ = file.empty() ? nullptr : dlopen(file.c_str(), RTLD_NOW | RTLD_GLOBAL);
    });
}

GlDriverPreload::~GlDriverPreload() {
    loading_.join();
    if (library_) {
        dlclose(library_);
    }
}
