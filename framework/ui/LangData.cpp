/*
 * Both row types share one template that turns a language number into a column pointer.
 */
#include "framework/ui/LangData.h"

namespace GameFramework {

namespace {
template <class Row, class T>
const T* ColumnOf(const Row& r, int lang) {
    // Position is the language number: 0 gives zh_cn, 2 gives en, 24 gives Cs. Reordering entries
    // would silently swap languages.
    const T* cols[] = {&r.zh_cn, &r.zh_tw, &r.en, &r.ja, &r.ko, &r.ru, &r.sp, &r.fr, &r.po, &r.ge, &r.ar, &r.It, &r.Ma,
                       &r.Vi,    &r.In,    &r.Th, &r.PL, &r.Tr, &r.Sv, &r.Ro, &r.Nl, &r.Nb, &r.Fi, &r.Hu, &r.Cs};
    return lang >= 0 && lang < 25 ? cols[lang] : nullptr;
}
} // namespace

const std::string* LangData::Column(int lang) const { return ColumnOf<LangData, std::string>(*this, lang); }
const ImageData::Names* ImageData::Column(int lang) const { return ColumnOf<ImageData, Names>(*this, lang); }

} // namespace GameFramework
