// libFuzzer target: arbitrary bytes as the update site's version reply and as
// a received archive. The checks must neither crash, hang nor read outside
// the input (built with AddressSanitizer and UndefinedBehaviorSanitizer), and
// what the version check accepts must keep its promises: at most
// kVersionTextLimit characters on one line, accepted again unchanged, ordered
// consistently against the running version.

#include <QByteArrayView>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "update/replychecks.h"

namespace {

const std::string_view kRunning = "2.02 September 7, 2025";

int sign(int c) { return (c > 0) - (c < 0); }

void require(bool holds)
{
    if (!holds)
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(data, qsizetype(size));
    if (const auto text = Update::versionFromReply(bytes)) {
        require(!text->empty() && text->size() <= 4 * std::size_t(Update::kVersionTextLimit));
        for (const char c : *text)
            require(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F);
        require(Update::versionFromReply(QByteArrayView(text->data(), qsizetype(text->size()))) == text);
        require(Update::compareVersions(*text, *text) == 0);
    }
    const std::string_view raw(reinterpret_cast<const char *>(data), size);
    require(sign(Update::compareVersions(raw, kRunning)) == -sign(Update::compareVersions(kRunning, raw)));
    (void)Update::isCompleteZip(data, size);
    return 0;
}
