#include "panel/tools/iControlTexts.h"

#include <array>

namespace {

struct Row {
    std::string_view lang;
    std::array<std::string_view, 5> words; ///< Light, PutOut, Empty, Tube, Remove
};

// Short imperatives, as a lab worker would say them; a tube is the rubber one that joins two
// vessels.
constexpr std::array<Row, 15> kRows { {
    { "en", { "Light", "Put out", "Empty", "Tube", "Remove" } },
    { "zh", { "点燃", "熄灭", "清空", "导管", "移除" } },
    { "tw", { "點燃", "熄滅", "清空", "導管", "移除" } },
    { "jp", { "点火", "消火", "空にする", "チューブ", "取り除く" } },
    { "ko", { "점화", "끄기", "비우기", "튜브", "제거" } },
    { "du", { "Aansteken", "Doven", "Legen", "Slang", "Verwijderen" } },
    { "ru", { "Зажечь", "Погасить", "Очистить", "Трубка", "Убрать" } },
    { "fr", { "Allumer", "Éteindre", "Vider", "Tube", "Retirer" } },
    { "it", { "Accendi", "Spegni", "Svuota", "Tubo", "Rimuovi" } },
    { "no", { "Tenn", "Slukk", "Tøm", "Slange", "Fjern" } },
    { "sp", { "Encender", "Apagar", "Vaciar", "Tubo", "Quitar" } },
    { "po", { "Acender", "Apagar", "Esvaziar", "Tubo", "Remover" } },
    { "ge", { "Anzünden", "Löschen", "Leeren", "Schlauch", "Entfernen" } },
    { "th", { "จุดไฟ", "ดับไฟ", "เทออก", "ท่อ", "นำออก" } },
    { "sw", { "Tänd", "Släck", "Töm", "Slang", "Ta bort" } },
} };

} // namespace

std::string_view iControlTexts::text(Word word, std::string_view lang)
{
    for (const Row& r : kRows)
        if (r.lang == lang)
            return r.words[word];
    return kRows[0].words[word];
}
