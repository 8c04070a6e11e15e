/*
 * Looks up the panel's translated words in tables fixed at compile time. The position of a
 * language in kLangs is the index into both the heading rows and the bench hints, so these tables
 * must keep the same order. A search that finds nothing falls back to English, and results are
 * returned as copies in a std::string.
 */
#include "panel/PanelTexts.h"

#include <array>

namespace {

// These codes are the panel's own and are compared exactly: "ge" leads to the German texts, while
// "de" would find nothing and give English. A new language needs its entry at the same index in
// every row and in kBenchHint.
constexpr std::array<std::string_view, 14> kLangs
    = { "zh", "tw", "jp", "ko", "th", "ru", "ge", "fr", "sp", "po", "it", "du", "no", "sw" };

// One heading in its languages. A row with too few texts still compiles, with the rest left empty,
// so a forgotten entry in the middle shifts the later languages by one.
struct Row {
    std::string_view tag;
    std::array<std::string_view, 14> text; ///< by kLangs; empty: the English tag stands
};

constexpr std::array<Row, 8> kTags = { {
    { "Alkynes",
        { "炔烃", "炔烴", "アルキン", "알카인", "แอลไคน์", "Алкины", "Alkine", "Alcyne", "Alquino",
            "Alcino", "Alchini", "Alkyn", "Alkyner", "Alkyn" } },
    { "Alkenes",
        { "烯烃", "烯烴", "アルケン", "알켄", "แอลคีน", "Алкены", "Alkene", "Alcène", "Alqueno",
            "Alceno", "Alcheni", "Alkeen", "Alkener", "Alken" } },
    { "Alkanes",
        { "烷烃", "烷烴", "アルカン", "알케인", "แอลเคน", "Алканы", "Alkane", "Alcane", "Alcano",
            "Alcano", "Alcani", "Alkaan", "Alkaner", "Alkan" } },
    { "Aldehydes",
        { "醛", "醛", "アルデヒド", "알데하이드", "แอลดีไฮด์", "Альдегиды", "Aldehyde", "Aldéhyde",
            "Aldehído", "Aldeído", "Aldeidi", "Aldehyde", "Aldehyd", "Aldehyd" } },
    { "Alcohols",
        { "醇", "醇", "アルコール", "알코올", "แอลกอฮอล์", "Спирты", "Alkohole", "Alcool", "Alcohol",
            "Álcool", "Alcoli", "Alcohol", "Alkoholer", "Alkoholer" } },
    { "Carboxylic acid",
        { "羧酸", "羧酸", "カルボン酸", "카복실산", "กรดคาร์บอกซิลิก", "Карбоновые кислоты",
            "Carbonsäuren", "Acide carboxylique", "Ácido carboxílico", "Ácido carboxílico",
            "Acidi carbossilici", "Carbonzuur", "Karboksylsyre", "Karboxylsyror" } },
    { "Cyclic compounds",
        { "环状化合物", "環狀化合物", "環式化合物", "고리 화합물", "", "Циклические соединения",
            "Cyclische Verbindungen", "Composé cyclique", "Compuesto cíclico", "Composto cíclico",
            "Composti ciclici", "Cyclische verbinding", "", "" } },
    { "Carbohydrate",
        { "糖类", "醣類", "炭水化物", "탄수화물", "คาร์โบไฮเดรต", "Углеводы", "Kohlenhydrate",
            "Glucide", "Glúcido", "Carboidrato", "Glucidi", "Koolhydraat", "", "Kolhydrat" } },
} };

// Indexed by kLangs like the rows above, but benchHint does not test for an empty text, so every
// place here must be filled.
constexpr std::array<std::string_view, 14> kBenchHint = { "把容器向下拖到实验台上",
    "把容器向下拖到實驗台上", "容器を下の実験台へドラッグしてください",
    "용기를 아래 실험대로 끌어 놓으세요", "ลากภาชนะลงมาวางบนโต๊ะทดลอง",
    "Перетащите сосуд вниз на стол", "Ziehen Sie ein Gefäß nach unten auf den Tisch",
    "Faites glisser un récipient sur la paillasse", "Arrastre un recipiente hasta la mesa",
    "Arraste um recipiente até a bancada", "Trascina un recipiente giù sul banco",
    "Sleep een vat omlaag naar de werkbank", "Dra et kar ned på benken",
    "Dra ned ett kärl till bänken" };

} // namespace

// Finds the row by its English tag, then the column by language. "Cyclic compounds" in "th"
// reaches column 4, which is empty, so the tag itself comes back.
std::string PanelTexts::localTag(std::string_view tag, std::string_view lang)
{
    for (const Row& r : kTags) {
        if (r.tag != tag)
            continue;
        for (std::size_t i = 0; i < kLangs.size(); ++i)
            if (kLangs[i] == lang && !r.text[i].empty())
                return std::string(r.text[i]);
        // A tag has one row, so once it is found the others need no look.
        break;
    }
    return std::string(tag);
}

bool PanelTexts::usesSecondHeading(std::string_view lang)
{
    // Thai is not in this list, although font() gives it a face of its own too.
    return lang == "zh" || lang == "tw" || lang == "jp" || lang == "ko";
}

std::string PanelTexts::benchHint(std::string_view lang)
{
    for (std::size_t i = 0; i < kLangs.size(); ++i)
        if (kLangs[i] == lang)
            return std::string(kBenchHint[i]);
    return "Drag a vessel down onto the bench";
}
