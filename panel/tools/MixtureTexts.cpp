/*
 * Answers a word lookup from a constant table with one row per language, each row holding its
 * words at fixed positions. The rows are searched for the asked code and the first row serves as
 * the fallback, so there is nothing to set up or release.
 */
#include "panel/tools/MixtureTexts.h"

#include <array>

namespace {

struct Row {
    std::string_view lang;
    // The `Word` value is used directly as the index here, so each row must keep the order of the
    // enum. A new word needs a larger array and an entry in every row; a row left short still
    // compiles and yields an empty view.
    std::array<std::string_view, 7>
        words; ///< Store, Placeholder, Save, Cancel, Delete, Contents, Missing
};

// The views lie over string literals, so `data()` ends in a null; iControl::texts relies on that
// when it passes the pointer without a length.
constexpr std::array<Row, 15> kRows { {
    { "en",
        { "Keep", "Name the mixture", "Save", "Cancel", "Delete", "Contents",
            "not in the tables" } },
    { "zh", { "保存", "为混合物命名", "保存", "取消", "删除", "成分", "数据表中没有" } },
    { "tw", { "保存", "為混合物命名", "儲存", "取消", "刪除", "成分", "資料表中沒有" } },
    { "jp", { "保存", "混合物の名前", "保存", "キャンセル", "削除", "内容", "表にありません" } },
    { "ko", { "보관", "혼합물 이름", "저장", "취소", "삭제", "내용물", "표에 없음" } },
    { "du",
        { "Bewaren", "Naam van het mengsel", "Opslaan", "Annuleren", "Verwijderen", "Inhoud",
            "niet in de tabellen" } },
    { "ru",
        { "Сохранить", "Название смеси", "Сохранить", "Отмена", "Удалить", "Состав",
            "нет в таблицах" } },
    { "fr",
        { "Garder", "Nom du mélange", "Enregistrer", "Annuler", "Supprimer", "Contenu",
            "absent des tables" } },
    { "it",
        { "Conserva", "Nome della miscela", "Salva", "Annulla", "Elimina", "Contenuto",
            "non nelle tabelle" } },
    { "no",
        { "Behold", "Navn på blandingen", "Lagre", "Avbryt", "Slett", "Innhold",
            "ikke i tabellene" } },
    { "sp",
        { "Guardar", "Nombre de la mezcla", "Guardar", "Cancelar", "Eliminar", "Contenido",
            "no está en las tablas" } },
    { "po",
        { "Guardar", "Nome da mistura", "Guardar", "Cancelar", "Eliminar", "Conteúdo",
            "não está nas tabelas" } },
    { "ge",
        { "Behalten", "Name der Mischung", "Speichern", "Abbrechen", "Löschen", "Inhalt",
            "nicht in den Tabellen" } },
    { "th", { "เก็บไว้", "ตั้งชื่อสารผสม", "บันทึก", "ยกเลิก", "ลบ", "ส่วนประกอบ", "ไม่มีในตาราง" } },
    { "sw",
        { "Spara", "Blandningens namn", "Spara", "Avbryt", "Ta bort", "Innehåll",
            "finns inte i tabellerna" } },
} };

} // namespace

std::string_view MixtureTexts::text(Word word, std::string_view lang)
{
    for (const Row& r : kRows)
        if (r.lang == lang)
            return r.words[word];
    // English must stay the first row, because an unknown or empty code ends here.
    return kRows[0].words[word];
}
