/*
 * Finds where code came from through the dynamic loader: dladdr names the file holding an address,
 * /proc/self/exe gives the executable, and liesInLibrary gets the library's link_map with dlinfo,
 * finds the same object among those dl_iterate_phdr reports and tests the range against its loaded
 * segments. Addresses are only compared, never dereferenced.
 */
#include "platform/components/module_file.h"

#include <QFile>
#include <QFileInfo>

#include <cstdint>
#include <cstring>

#include <dlfcn.h>
#include <link.h>

namespace platform::components {

QString moduleFileContaining(const void* address)
{
    Dl_info info{};
    // dladdr returns 0 when no loaded object holds the address.
    if (dladdr(address, &info) == 0 || !info.dli_fname)
        return {};
    return QFileInfo(QFile::decodeName(info.dli_fname)).absoluteFilePath();
}

QString executableFile()
{
    // canonicalFilePath follows the link and gives an empty string when it cannot be resolved.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

bool liesInLibrary(void* library, const void* address, std::size_t size, SegmentUse use)
{
    link_map* map = nullptr;
    const auto begin = reinterpret_cast<std::uintptr_t>(address);
    // The overflow test keeps end above begin: begin = UINTPTR_MAX - 3 with size 8 is refused.
    if (!library || size == 0 || begin > UINTPTR_MAX - size || dlinfo(library, RTLD_DI_LINKMAP, &map) != 0 || !map)
        return false;
    struct Query {
        const link_map* map;
        std::uintptr_t begin;
        std::uintptr_t end;
        ElfW(Word) flag;
        bool inside = false;
    } query{map, begin, begin + size, use == SegmentUse::Read ? ElfW(Word){PF_R} : ElfW(Word){PF_X}};
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) {
            auto* q = static_cast<Query*>(data);
            // The loader's report carries no handle, so the object is matched by load base and
            // name.
            if (info->dlpi_addr != q->map->l_addr || std::strcmp(info->dlpi_name, q->map->l_name) != 0)
                return 0;
            for (ElfW(Half) i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr)& segment = info->dlpi_phdr[i];
                const std::uintptr_t start = info->dlpi_addr + segment.p_vaddr;
                // The whole range must fit in one segment: with start 0x1000 and p_memsz 0x100,
                // begin 0x10f8 passes with size 8 but not with size 9.
                if (segment.p_type == PT_LOAD && (segment.p_flags & q->flag) && q->begin >= start
                    && q->end <= start + segment.p_memsz)
                    q->inside = true;
            }
            // Returning 1 stops the walk after the matching object.
            return 1;
        },
        &query);
    return query.inside;
}

} // namespace platform::components
