/*
 * Finds a button's word by language in a constant table. A language code picks the row by a linear
 * search, and the Word value is then used directly as the index into that row's words. Nothing is
 * allocated or copied: the views returned point at string literals, which live as long as the
 * program.
 */
#include "panel/tools/iControlTexts.h"

#include <array>

namespace {

// The words stand in the order of iControlTexts::Word. A new enum value needs a larger array and a
// word at the same place in each row; a row left short still compiles and yields an empty view.
struct Row {
    std::string_view lang;
    std::array<std::string_view, 9>
        words; ///< Light, PutOut, Empty, Tube, Remove, Unknown, SampleName, Log, StopLog
};

// Short imperatives, as a lab worker would say them; a tube is the rubber one that joins two
// vessels.
constexpr std::array<Row, 15> kRows { {
    { "en",
        { "Light", "Put out", "Empty", "Tube", "Remove", "Unknown", "Sample ", "Log",
            "Stop log" } },
    { "zh", { "点燃", "熄灭", "清空", "导管", "移除", "未知样品", "样品 ", "记录", "停止记录" } },
    { "tw", { "點燃", "熄滅", "清空", "導管", "移除", "未知樣品", "樣品 ", "記錄", "停止記錄" } },
    { "jp",
        { "点火", "消火", "空にする", "チューブ", "取り除く", "未知試料", "試料 ", "記録",
            "記録停止" } },
    { "ko",
        { "점화", "끄기", "비우기", "튜브", "제거", "미지 시료", "시료 ", "기록", "기록 중지" } },
    { "du",
        { "Aansteken", "Doven", "Legen", "Slang", "Verwijderen", "Onbekend", "Monster ", "Loggen",
            "Stop loggen" } },
    { "ru",
        { "Зажечь", "Погасить", "Очистить", "Трубка", "Убрать", "Неизвестно", "Образец ", "Запись",
            "Стоп запись" } },
    { "fr",
        { "Allumer", "Éteindre", "Vider", "Tube", "Retirer", "Inconnu", "Échantillon ",
            "Enregistrer", "Arrêter" } },
    { "it",
        { "Accendi", "Spegni", "Svuota", "Tubo", "Rimuovi", "Incognito", "Campione ", "Registra",
            "Ferma" } },
    { "no",
        { "Tenn", "Slukk", "Tøm", "Slange", "Fjern", "Ukjent", "Prøve ", "Logg", "Stopp logg" } },
    { "sp",
        { "Encender", "Apagar", "Vaciar", "Tubo", "Quitar", "Incógnita", "Muestra ", "Registrar",
            "Detener" } },
    { "po",
        { "Acender", "Apagar", "Esvaziar", "Tubo", "Remover", "Incógnita", "Amostra ", "Registrar",
            "Parar" } },
    { "ge",
        { "Anzünden", "Löschen", "Leeren", "Schlauch", "Entfernen", "Unbekannt", "Probe ",
            "Aufzeichnen", "Stopp" } },
    { "th", { "จุดไฟ", "ดับไฟ", "เทออก", "ท่อ", "นำออก", "ไม่ทราบ", "ตัวอย่าง ", "บันทึก", "หยุดบันทึก" } },
    { "sw",
        { "Tänd", "Släck", "Töm", "Slang", "Ta bort", "Okänd", "Prov ", "Logga", "Sluta logga" } },
} };

} // namespace

// For example, Tube with "ge" passes over the rows before it, then takes index 3 of the German
// row: "Schlauch".
std::string_view iControlTexts::text(Word word, std::string_view lang)
{
    for (const Row& r : kRows)
        if (r.lang == lang)
            return r.words[word];
    // An unmatched code ends here, so English has to stay the first row.
    return kRows[0].words[word];
}
