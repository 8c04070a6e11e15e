#include "panel/tools/iControlTexts.h"

#include <array>

namespace {

struct Row {
    std::string_view lang;
    std::array<std::string_view, 7>
        words; ///< Light, PutOut, Empty, Tube, Remove, Unknown, SampleName
};

// Short imperatives, as a lab worker would say them; a tube is the rubber one that joins two
// vessels.
constexpr std::array<Row, 15> kRows { {
    { "en", { "Light", "Put out", "Empty", "Tube", "Remove", "Unknown", "Sample " } },
    { "zh", { "点燃", "熄灭", "清空", "导管", "移除", "未知样品", "样品 " } },
    { "tw", { "點燃", "熄滅", "清空", "導管", "移除", "未知樣品", "樣品 " } },
    { "jp", { "点火", "消火", "空にする", "チューブ", "取り除く", "未知試料", "試料 " } },
    { "ko", { "점화", "끄기", "비우기", "튜브", "제거", "미지 시료", "시료 " } },
    { "du", { "Aansteken", "Doven", "Legen", "Slang", "Verwijderen", "Onbekend", "Monster " } },
    { "ru", { "Зажечь", "Погасить", "Очистить", "Трубка", "Убрать", "Неизвестно", "Образец " } },
    { "fr", { "Allumer", "Éteindre", "Vider", "Tube", "Retirer", "Inconnu", "Échantillon " } },
    { "it", { "Accendi", "Spegni", "Svuota", "Tubo", "Rimuovi", "Incognito", "Campione " } },
    { "no", { "Tenn", "Slukk", "Tøm", "Slange", "Fjern", "Ukjent", "Prøve " } },
    { "sp", { "Encender", "Apagar", "Vaciar", "Tubo", "Quitar", "Incógnita", "Muestra " } },
    { "po", { "Acender", "Apagar", "Esvaziar", "Tubo", "Remover", "Incógnita", "Amostra " } },
    { "ge", { "Anzünden", "Löschen", "Leeren", "Schlauch", "Entfernen", "Unbekannt", "Probe " } },
    { "th", { "จุดไฟ", "ดับไฟ", "เทออก", "ท่อ", "นำออก", "ไม่ทราบ", "ตัวอย่าง " } },
    { "sw", { "Tänd", "Släck", "Töm", "Slang", "Ta bort", "Okänd", "Prov " } },
} };

} // namespace

std::string_view iControlTexts::text(Word word, std::string_view lang)
{
    for (const Row& r : kRows)
        if (r.lang == lang)
            return r.words[word];
    return kRows[0].words[word];
}
