/*
 * Gives the chemical note its fixed labels in the language asked for. Two constant tables do the
 * work: a list of language codes, and one row of translations per key. A lookup takes the row by
 * the key's number, finds the column by comparing codes, and falls back to English. Nothing
 * changes at run time, so calls may come in any order.
 */
#include "panel/NoteTexts.h"

#include <array>

namespace {

// A code's position here is its column in every row of kTexts, so adding or moving a language
// means the same change in each row. "en" has to stay first, since the fallback reads column 0.
// The codes are the panel's own: German is "ge", so "de" finds no column and gets English.
constexpr std::array<std::string_view, 15> kLangs
    = { "en", "zh", "tw", "jp", "ko", "th", "ru", "ge", "fr", "sp", "po", "it", "du", "no", "sw" };

using Row = std::array<std::string_view, 15>;

/// By NoteTexts::Key, then by kLangs.
constexpr std::array<Row, NoteTexts::kKeys> kTexts = { {
    { "Molar mass", "摩尔质量", "莫耳質量", "モル質量", "몰 질량", "มวลโมลาร์", "Молярная масса",
        "Molare Masse", "Masse molaire", "Masa molar", "Massa molar", "Massa molare",
        "Molaire massa", "Molar masse", "Molmassa" },
    { "Density", "密度", "密度", "密度", "밀도", "ความหนาแน่น", "Плотность", "Dichte",
        "Masse volumique", "Densidad", "Densidade", "Densità", "Dichtheid", "Tetthet", "Densitet" },
    { "Melting point", "熔点", "熔點", "融点", "녹는점", "จุดหลอมเหลว", "Т. плавления",
        "Schmelzpunkt", "Point de fusion", "Punto de fusión", "Ponto de fusão", "Punto di fusione",
        "Smeltpunt", "Smeltepunkt", "Smältpunkt" },
    { "Boiling point", "沸点", "沸點", "沸点", "끓는점", "จุดเดือด", "Т. кипения", "Siedepunkt",
        "Point d'ébullition", "Punto de ebullición", "Ponto de ebulição", "Punto di ebollizione",
        "Kookpunt", "Kokepunkt", "Kokpunkt" },
    { "Solubility", "溶解度", "溶解度", "溶解度", "용해도", "การละลาย", "Растворимость",
        "Löslichkeit", "Solubilité", "Solubilidad", "Solubilidade", "Solubilità", "Oplosbaarheid",
        "Løselighet", "Löslighet" },
    { "Reactions", "反应", "反應", "反応", "반응", "ปฏิกิริยา", "Реакции", "Reaktionen", "Réactions",
        "Reacciones", "Reações", "Reazioni", "Reacties", "Reaksjoner", "Reaktioner" },
    { "Data", "数据", "數據", "データ", "데이터", "ข้อมูล", "Данные", "Daten", "Données", "Datos",
        "Dados", "Dati", "Gegevens", "Data", "Data" },
    { "%1 reactions", "%1 个反应", "%1 個反應", "反応 %1 件", "반응 %1개", "%1 ปฏิกิริยา",
        "Реакций: %1", "%1 Reaktionen", "%1 réactions", "%1 reacciones", "%1 reações",
        "%1 reazioni", "%1 reacties", "%1 reaksjoner", "%1 reaktioner" },
    { "miscible", "互溶", "互溶", "任意に混和", "임의로 섞임", "ผสมได้ทุกสัดส่วน", "смешивается",
        "mischbar", "miscible", "miscible", "miscível", "miscibile", "mengbaar", "blandbar",
        "blandbar" },
    { "No single state at the lab temperature.", "在实验室温度下没有单一状态。",
        "在實驗室溫度下沒有單一狀態。", "実験室の温度では状態が一つに定まりません。",
        "실험실 온도에서는 한 가지 상태로 정해지지 않습니다.", "ไม่มีสถานะเดียวที่อุณหภูมิของห้องปฏิบัติการ",
        "При температуре лаборатории нет одного состояния.",
        "Bei der Labortemperatur kein einzelner Zustand.",
        "Pas d'état unique à la température du laboratoire.",
        "Sin un estado único a la temperatura del laboratorio.",
        "Sem um estado único à temperatura do laboratório.",
        "Nessuno stato unico alla temperatura del laboratorio.",
        "Geen enkele toestand bij de labtemperatuur.", "Ingen enkelt tilstand ved labtemperaturen.",
        "Inget enskilt tillstånd vid labbtemperaturen." },
    { "Ignite", "点燃", "點燃", "点火", "점화", "จุดไฟ", "поджиг", "Zünden", "Allumage", "Ignición",
        "Ignição", "Accensione", "Ontsteken", "Tenning", "Antändning" },
    { "Shock", "撞击", "撞擊", "衝撃", "충격", "กระแทก", "удар", "Schlag", "Choc", "Golpe",
        "Impacto", "Urto", "Schok", "Støt", "Stöt" },
    { "Heat", "加热", "加熱", "加熱", "가열", "ให้ความร้อน", "нагрев", "Erhitzen", "Chauffage",
        "Calor", "Aquecimento", "Riscaldamento", "Verhitten", "Oppvarming", "Uppvärmning" },
} };

} // namespace

// The text comes back as stored: "%1 reactions" still holds its %1 for the caller to fill.
std::string NoteTexts::text(Key key, std::string_view lang)
{
    // The key's number is the row index and is not checked, so the rows must stand in the order of
    // the enum. A key added with a larger kKeys but no row would give empty text.
    const Row& row = kTexts[static_cast<std::size_t>(key)];
    // For "fr" the match is at index 8, and Density then gives "Masse volumique". The comparison
    // is exact, case included.
    for (std::size_t i = 0; i < kLangs.size(); ++i)
        if (kLangs[i] == lang)
            return std::string(row[i]);
    return std::string(row[0]);
}
