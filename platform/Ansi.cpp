#include "platform/Ansi.h"

#include <QHash>
#include <QStringDecoder>
#include <array>

namespace platform {

namespace {

// The 256 codes decoded once; the five codes Windows-1252 leaves open come back as the
// control characters of the same number, so every byte survives a round trip.
struct Table {
    std::array<char16_t, 256> toUnicode{};
    QHash<char16_t, unsigned char> fromUnicode;

    Table() {
        QStringDecoder decoder("windows-1252");
        for (int b = 0; b < 256; ++b) {
            const char byte = static_cast<char>(b);
            const QString ch =
                decoder.isValid() ? decoder.decode(QByteArrayView(&byte, 1)) : QString();
            const char16_t u = ch.size() == 1 && !decoder.hasError() ? ch.at(0).unicode()
                                                                     : static_cast<char16_t>(b);
            toUnicode[b] = u;
            fromUnicode.insert(u, static_cast<unsigned char>(b));
        }
    }
};

const Table& Codes() {
    static const Table table;
    return table;
}

}  // namespace

QString AnsiToQString(std::string_view bytes) {
    const Table& table = Codes();
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes) *out++ = QChar(table.toUnicode[static_cast<unsigned char>(c)]);
    return text;
}

std::string QStringToAnsi(const QString& text) {
    const Table& table = Codes();
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text.at(i).unicode();
        if (QChar::isHighSurrogate(u) && i + 1 < text.size() &&
            QChar::isLowSurrogate(text.at(i + 1).unicode())) {
            ++i;  // one character outside the basic plane: one '?'
            bytes.push_back('?');
            continue;
        }
        const auto it = table.fromUnicode.constFind(u);
        bytes.push_back(it != table.fromUnicode.cend() ? static_cast<char>(*it) : '?');
    }
    return bytes;
}

}  // namespace platform
