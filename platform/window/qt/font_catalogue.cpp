/*
 * Resolves a face through fontconfig: its best match counts only when the substituted request
 * names the same family with a binding that is not weak. Apart from this, initialize keeps a list
 * of Qt's families for index_of to search; until it has run, index_of answers 0. installed_family
 * is static and does not need that list.
 */
#include "platform/window/qt/font_catalogue.hpp"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <memory>

namespace platform::qt {

namespace {

struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

// Reads the string member of the value's union, so the caller has to check the type first.
QString family_value(const FcValue& value) { return QString::fromUtf8(reinterpret_cast<const char*>(value.u.s)); }

// The face and the faces that fontconfig's configuration binds strongly to
// it: its metric-compatible twins. Generic fallbacks are bound weakly.
QStringList strongly_bound_families(FcPattern* pattern) {
    QStringList families;
    FcValue value;
    FcValueBinding binding;
    for (int index = 0; FcPatternGetWithBinding(pattern, FC_FAMILY, index, &value, &binding) == FcResultMatch;
         ++index) {
        if (value.type == FcTypeString && binding != FcValueBindingWeak) families.append(family_value(value));
    }
    return families;
}

}  // namespace

int FontCatalogue::initialize() {
    families_ = QFontDatabase::families();
    initialized_ = true;
    return static_cast<int>(families_.size());
}

std::optional<QString> FontCatalogue::installed_family(const QString& face) {
    Pattern pattern(FcPatternCreate());
    const QByteArray name = face.toUtf8();
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
    // Substitution writes the configured aliases and their bindings into the pattern, so the
    // acceptable families can only be read after it.
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    const QStringList acceptable = strongly_bound_families(pattern.get());

    FcResult result;
    const Pattern match(FcFontMatch(nullptr, pattern.get(), &result));
    if (!match) return std::nullopt;
    FcChar8* family = nullptr;
    // FcFontMatch answers the nearest font even when nothing resembles the face, hence the check.
    // A font can carry several family names, and one acceptable name is enough.
    for (int index = 0; FcPatternGetString(match.get(), FC_FAMILY, index, &family) == FcResultMatch; ++index) {
        const QString matched = QString::fromUtf8(reinterpret_cast<const char*>(family));
        if (acceptable.contains(matched, Qt::CaseInsensitive)) return matched;
    }
    return std::nullopt;
}

int FontCatalogue::index_of(const QString& family) const {
    // indexOf gives -1 for an absent family, which becomes 0; the first family becomes 1.
    return static_cast<int>(families_.indexOf(family)) + 1;
}

}  // namespace platform::qt
