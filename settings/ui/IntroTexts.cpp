/*
 * Looks up fixed interface phrases in 15 languages: the names of element groups, the labels and
 * hints that go with an element's data, and the words of a welcome screen. A constant table holds
 * one row per key and one column per language. text() with a language finds the column by
 * comparing codes and takes the row from the key's number; the form without one passes on the
 * current iLoc::LG. The table never changes at run time, so the calls need no set-up and no order,
 * and the result depends only on the key and the language code.
 */
#include "settings/ui/IntroTexts.h"

#include "settings/iLoc.h"

#include <array>

namespace {

// Columns in the order of iLoc::kCodes.
constexpr std::array<std::string_view, 15> kLangs
    = { "en", "zh", "tw", "jp", "ko", "du", "ru", "fr", "it", "no", "sp", "po", "ge", "th", "sw" };

using Row = std::array<std::string_view, 15>;

// Everything here goes by position: the row is the key's numeric value and the column is the
// code's place in kLangs, so rows must keep the order of the Key values. Too many rows or strings
// do not compile, but too few do, and leave empty texts at the end. A string missing in the middle
// shifts the rest: without the third one, "jp" would show the Korean text. Neighbouring literals
// with no comma between them join into one string, as the long welcome text uses, so a lost comma
// shifts a row in the same way.
constexpr std::array<Row, IntroTexts::KeyCount> kTexts = { {
    // Alkali
    { "Alkali metal", "碱金属", "鹼金屬", "アルカリ金属", "알칼리 금속", "Alkalimetaal",
        "Щелочной металл", "Métal alcalin", "Metallo alcalino", "Alkalimetall", "Metal alcalino",
        "Metal alcalino", "Alkalimetall", "โลหะแอลคาไล", "Alkalimetall" },
    // AlkalineEarth
    { "Alkaline earth metal", "碱土金属", "鹼土金屬", "アルカリ土類金属", "알칼리 토금속",
        "Aardalkalimetaal", "Щёлочноземельный металл", "Métal alcalino-terreux",
        "Metallo alcalino-terroso", "Jordalkalimetall", "Metal alcalinotérreo",
        "Metal alcalino-terroso", "Erdalkalimetall", "โลหะแอลคาไลน์เอิร์ท",
        "Alkalisk jordartsmetall" },
    // Transition
    { "Transition metal", "过渡金属", "過渡金屬", "遷移金属", "전이 금속", "Overgangsmetaal",
        "Переходный металл", "Métal de transition", "Metallo di transizione", "Overgangsmetall",
        "Metal de transición", "Metal de transição", "Übergangsmetall", "โลหะทรานซิชัน",
        "Övergångsmetall" },
    // PostTransition
    { "Post-transition metal", "后过渡金属", "後過渡金屬", "典型金属", "전이후 금속",
        "Hoofdgroepmetaal", "Постпереходный металл", "Métal pauvre", "Metallo post-transizionale",
        "Annet metall", "Metal del bloque p", "Metal representativo", "Metall der Hauptgruppen",
        "โลหะหลังทรานซิชัน", "Övrig metall" },
    // Metalloid
    { "Metalloid", "类金属", "類金屬", "半金属", "준금속", "Halfmetaal", "Полуметалл", "Métalloïde",
        "Semimetallo", "Halvmetall", "Metaloide", "Semimetal", "Halbmetall", "ธาตุกึ่งโลหะ",
        "Halvmetall" },
    // Nonmetal
    { "Nonmetal", "非金属", "非金屬", "非金属", "비금속", "Niet-metaal", "Неметалл", "Non-métal",
        "Non metallo", "Ikke-metall", "No metal", "Não metal", "Nichtmetall", "อโลหะ",
        "Icke-metall" },
    // Halogen
    { "Halogen", "卤素", "鹵素", "ハロゲン", "할로젠", "Halogeen", "Галоген", "Halogène", "Alogeno",
        "Halogen", "Halógeno", "Halogénio", "Halogen", "แฮโลเจน", "Halogen" },
    // NobleGas
    { "Noble gas", "稀有气体", "惰性氣體", "貴ガス", "비활성 기체", "Edelgas", "Благородный газ",
        "Gaz noble", "Gas nobile", "Edelgass", "Gas noble", "Gás nobre", "Edelgas", "แก๊สมีตระกูล",
        "Ädelgas" },
    // Lanthanide
    { "Lanthanide", "镧系元素", "鑭系元素", "ランタノイド", "란타넘족", "Lanthanide", "Лантаноид",
        "Lanthanide", "Lantanide", "Lantanoid", "Lantánido", "Lantanídeo", "Lanthanoid", "แลนทาไนด์",
        "Lantanoid" },
    // Actinide
    { "Actinide", "锕系元素", "錒系元素", "アクチノイド", "악티늄족", "Actinide", "Актиноид",
        "Actinide", "Attinide", "Aktinoid", "Actínido", "Actinídeo", "Actinoid", "แอกทิไนด์",
        "Aktinoid" },
    // Unknown
    { "Properties unknown", "性质未知", "性質未知", "性質不明", "성질 미상",
        "Eigenschappen onbekend", "Свойства неизвестны", "Propriétés inconnues",
        "Proprietà sconosciute", "Ukjente egenskaper", "Propiedades desconocidas",
        "Propriedades desconhecidas", "Eigenschaften unbekannt", "ไม่ทราบสมบัติ",
        "Okända egenskaper" },
    // AtomicNumber
    { "Atomic number", "原子序数", "原子序數", "原子番号", "원자 번호", "Atoomnummer",
        "Атомный номер", "Numéro atomique", "Numero atomico", "Atomnummer", "Número atómico",
        "Número atómico", "Ordnungszahl", "เลขอะตอม", "Atomnummer" },
    // AtomicWeight
    { "Atomic weight", "相对原子质量", "原子量", "原子量", "원자량", "Atoommassa", "Атомная масса",
        "Masse atomique", "Peso atomico", "Atomvekt", "Masa atómica", "Massa atómica", "Atommasse",
        "มวลอะตอม", "Atomvikt" },
    // ShelfWith
    { "On the shelf with this element", "药品架上含此元素的药品", "藥品架上含此元素的藥品",
        "この元素を含む棚の薬品", "이 원소가 든 선반의 약품", "Op de plank met dit element",
        "На полке с этим элементом", "Sur l'étagère avec cet élément",
        "Sullo scaffale con questo elemento", "På hylla med dette grunnstoffet",
        "En el estante con este elemento", "Na prateleira com este elemento",
        "Im Regal mit diesem Element", "สารบนชั้นที่มีธาตุนี้", "På hyllan med detta grundämne" },
    // ShelfNone
    { "No chemical on the shelf contains it.", "药品架上没有含此元素的药品。",
        "藥品架上沒有含此元素的藥品。", "この元素を含む薬品は棚にありません。",
        "이 원소가 든 약품은 선반에 없습니다.", "Geen stof op de plank bevat het.",
        "На полке нет веществ с этим элементом.", "Aucun produit de l'étagère n'en contient.",
        "Nessuna sostanza sullo scaffale lo contiene.", "Ingen stoffer på hylla inneholder det.",
        "Ninguna sustancia del estante lo contiene.", "Nenhuma substância da prateleira o contém.",
        "Kein Stoff im Regal enthält es.", "ไม่มีสารบนชั้นที่มีธาตุนี้",
        "Inget ämne på hyllan innehåller det." },
    // PTHint
    { "Tap an element to see its data.", "点击元素查看它的数据。", "點擊元素查看它的資料。",
        "元素をタップするとデータが見られます。", "원소를 누르면 데이터를 볼 수 있습니다.",
        "Tik op een element voor zijn gegevens.", "Нажмите на элемент, чтобы увидеть его данные.",
        "Touchez un élément pour voir ses données.", "Tocca un elemento per vederne i dati.",
        "Trykk på et grunnstoff for å se dataene.", "Toca un elemento para ver sus datos.",
        "Toque num elemento para ver os seus dados.",
        "Tippe ein Element an, um seine Daten zu sehen.", "แตะธาตุเพื่อดูข้อมูล",
        "Tryck på ett grundämne för att se dess data." },
    // WelcomeTitle
    { "Welcome to Kolbrin", "欢迎来到 Kolbrin", "歡迎來到 Kolbrin", "Kolbrin へようこそ",
        "Kolbrin에 오신 것을 환영합니다", "Welkom bij Kolbrin", "Добро пожаловать в Kolbrin",
        "Bienvenue dans Kolbrin", "Benvenuto in Kolbrin", "Velkommen til Kolbrin",
        "Bienvenido a Kolbrin", "Bem-vindo ao Kolbrin", "Willkommen bei Kolbrin",
        "ยินดีต้อนรับสู่ Kolbrin", "Välkommen till Kolbrin" },
    // WelcomeText
    { "A chemistry lab of your own: take glassware and chemicals from the panel, mix, heat "
      "and watch them react, safely.",
        "属于你的化学实验室：从面板取出仪器和药品，混合、加热，安全地观察它们的反应。",
        "屬於你的化學實驗室：從面板取出儀器和藥品，混合、加熱，安全地觀察它們的反應。",
        "あなただけの化学実験室：パネルから器具と薬品を取り出し、混ぜて、加熱して、反応を安全に観察"
        "しよう。",
        "나만의 화학 실험실: 패널에서 기구와 약품을 꺼내 섞고 가열하며 반응을 안전하게 관찰하세요.",
        "Je eigen scheikundelab: pak glaswerk en stoffen uit het paneel, meng, verwarm en zie ze "
        "veilig reageren.",
        "Своя химическая лаборатория: берите посуду и вещества с панели, смешивайте, нагревайте "
        "и безопасно наблюдайте реакции.",
        "Votre laboratoire de chimie : prenez verrerie et produits dans le panneau, mélangez, "
        "chauffez et observez-les réagir, sans danger.",
        "Il tuo laboratorio di chimica: prendi vetreria e sostanze dal pannello, mescola, scalda "
        "e guardale reagire, in sicurezza.",
        "Ditt eget kjemilaboratorium: ta utstyr og stoffer fra panelet, bland, varm opp og se "
        "dem reagere, trygt.",
        "Tu propio laboratorio de química: toma material y sustancias del panel, mezcla, calienta "
        "y míralas reaccionar, sin riesgos.",
        "O seu laboratório de química: tire material e substâncias do painel, misture, aqueça e "
        "veja-as reagir, em segurança.",
        "Dein eigenes Chemielabor: nimm Glasgeräte und Stoffe aus der Leiste, mische, erhitze "
        "und sieh gefahrlos zu, wie sie reagieren.",
        "ห้องปฏิบัติการเคมีของคุณเอง: หยิบอุปกรณ์และสารจากแผง ผสม ให้ความร้อน และดูปฏิกิริยาอย่างปลอดภัย",
        "Ditt eget kemilabb: ta glas och ämnen från panelen, blanda, värm och se dem reagera, "
        "helt ofarligt." },
    // WelcomeTap
    { "Tap anywhere to begin", "点击任意处开始", "點擊任意處開始", "どこかをタップして始めよう",
        "아무 곳이나 눌러 시작하세요", "Tik ergens om te beginnen",
        "Нажмите в любом месте, чтобы начать", "Touchez n'importe où pour commencer",
        "Tocca ovunque per iniziare", "Trykk hvor som helst for å begynne",
        "Toca en cualquier parte para empezar", "Toque em qualquer lugar para começar",
        "Tippe irgendwo, um zu beginnen", "แตะที่ใดก็ได้เพื่อเริ่ม", "Tryck var som helst för att börja" },
} };

} // namespace

// Codes are compared exactly, upper and lower case included, so a device tag such as "zh_CN"
// matches nothing and gives English; it has to go through iLoc::codeFor() first. The codes are the
// app's own and partly differ from the ISO ones: "jp", "ge", "du" and "sw" stand where ISO has
// "ja", "de", "nl" and "sv". For example, Nonmetal with "ge" finds column 12 and returns
// "Nichtmetall".
std::string IntroTexts::text(Key key, std::string_view lang)
{
    // Column 0 is English, and it stays chosen when the loop finds no match, so an unknown or
    // empty code still gives a text. This relies on "en" being first in kLangs.
    std::size_t column = 0;
    // Runs through all 15 codes without stopping at a match; as the codes are distinct, the column
    // is set at most once.
    for (std::size_t i = 0; i < kLangs.size(); ++i)
        if (kLangs[i] == lang)
            column = i;
    // The key is used as an index without a check, so it must be one of the real keys: KeyCount is
    // the number of rows and already lies one past the last. The result is a copy that belongs to
    // the caller.
    return std::string(kTexts[static_cast<std::size_t>(key)][column]);
}

std::string IntroTexts::text(Key key)
{
    // LG is read anew at each call. A text fetched before the language changed stays in the old
    // one, so whoever shows it has to ask again; until the start-up sets LG, this gives English.
    return text(key, iLoc::LG);
}
