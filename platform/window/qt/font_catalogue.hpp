#pragma once

// The installed font families, and which of them a face of a font spec
// stands for: the face itself, or a face that fontconfig declares
// metric-compatible with it (Liberation Sans for "Arial", Liberation Serif
// for "times new roman", Liberation Mono for "courier new"). A generic
// fallback that fontconfig would merely put in its place does not count.

#include <QString>
#include <QStringList>
#include <optional>

namespace platform::qt {

class FontCatalogue {
public:
    // INITIALIZEFONTS: enumerates the families; answers their number.
    int initialize();
    bool initialized() const { return initialized_; }

    // The installed family that draws the face, nothing when none does.
    static std::optional<QString> installed_family(const QString& face);
    // 1-based position of the family among the enumerated ones, 0 when it
    // is not among them.
    int index_of(const QString& family) const;

private:
    QStringList families_;
    bool initialized_ = false;
};

}  // namespace platform::qt
