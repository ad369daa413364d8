#include "platform/components/module_file.h"

#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

namespace platform::components {

QString moduleFileContaining(const void* address)
{
    Dl_info info{};
    if (dladdr(address, &info) == 0 || !info.dli_fname)
        return {};
    return QFileInfo(QFile::decodeName(info.dli_fname)).absoluteFilePath();
}

QString executableFile()
{
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

} // namespace platform::components
