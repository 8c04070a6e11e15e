/*
 * Answers every text request from constant tables with one column per language. column() turns a
 * language code into an index that serves both kTexts and kLanguageNames, and reports an unknown
 * code as -1. Each caller settles that case in its own way: text() falls back to English, while
 * languageName() gives the code back. Atmosphere names take another path, through the presets of
 * atmPreset(). Nothing here is cached or changed, and results are returned as strings of their
 * own, so a caller has to ask again after the language changes.
 */
#include "settings/ui/SettingsTexts.h"

#include "core/cAtmosphere.h"
#include "settings/iLoc.h"

#include <array>

namespace {

// Columns in the order of iLoc::kCodes.
constexpr std::array<std::string_view, 15> kLangs
    = { "en", "zh", "tw", "jp", "ko", "du", "ru", "fr", "it", "no", "sp", "po", "ge", "th", "sw" };

using Row = std::array<std::string_view, 15>;

// Rows follow the order of SettingsTexts::Key, so a new key needs its row at the same position;
// the names above the rows are only comments and are not checked. For example, Back is key 11 and
// "ge" is column 12, which gives "Zurück". Too many rows or columns fail to compile, but missing
// ones are silently filled with empty texts. Watch the commas: neighbouring literals without one
// are joined, which is how long texts are split here, but a lost comma between two languages would
// merge them and shift the later columns left.
constexpr std::array<Row, SettingsTexts::KeyCount> kTexts = { {
    // Settings
    { "Settings", "设置", "設定", "設定", "설정", "Instellingen", "Настройки", "Réglages",
        "Impostazioni", "Innstillinger", "Ajustes", "Configurações", "Einstellungen", "การตั้งค่า",
        "Inställningar" },
    // RoomTemp
    { "Room temperature", "室温", "室溫", "室温", "실온", "Kamertemperatuur",
        "Комнатная температура", "Température ambiante", "Temperatura ambiente", "Romtemperatur",
        "Temperatura ambiente", "Temperatura ambiente", "Raumtemperatur", "อุณหภูมิห้อง",
        "Rumstemperatur" },
    // Atmosphere
    { "Atmosphere", "大气", "大氣", "雰囲気ガス", "대기", "Atmosfeer", "Атмосфера", "Atmosphère",
        "Atmosfera", "Atmosfære", "Atmósfera", "Atmosfera", "Atmosphäre", "บรรยากาศ", "Atmosfär" },
    // Speed
    { "Time speed", "时间速度", "時間速度", "時間の速さ", "시간 속도", "Tijdsnelheid",
        "Скорость времени", "Vitesse du temps", "Velocità del tempo", "Tidshastighet",
        "Velocidad del tiempo", "Velocidade do tempo", "Zeitraffer", "ความเร็วเวลา",
        "Tidshastighet" },
    // Sound
    { "Sound", "声音", "聲音", "サウンド", "소리", "Geluid", "Звук", "Son", "Suono", "Lyd",
        "Sonido", "Som", "Ton", "เสียง", "Ljud" },
    // Explosions
    { "Explosions", "爆炸", "爆炸", "爆発", "폭발", "Explosies", "Взрывы", "Explosions",
        "Esplosioni", "Eksplosjoner", "Explosiones", "Explosões", "Explosionen", "การระเบิด",
        "Explosioner" },
    // Language
    { "Language", "语言", "語言", "言語", "언어", "Taal", "Язык", "Langue", "Lingua", "Språk",
        "Idioma", "Idioma", "Sprache", "ภาษา", "Språk" },
    // About
    { "About", "关于", "關於", "このアプリについて", "정보", "Over", "О программе", "À propos",
        "Informazioni", "Om", "Acerca de", "Sobre", "Über", "เกี่ยวกับ", "Om" },
    // Report
    { "Lab report", "实验报告", "實驗報告", "実験レポート", "실험 보고서", "Labverslag", "Отчёт",
        "Rapport", "Relazione", "Labrapport", "Informe", "Relatório", "Laborbericht",
        "รายงานการทดลอง", "Labbrapport" },
    // PeriodicTable
    { "Periodic table", "元素周期表", "元素週期表", "周期表", "주기율표", "Periodiek systeem",
        "Таблица Менделеева", "Tableau périodique", "Tavola periodica", "Periodesystemet",
        "Tabla periódica", "Tabela periódica", "Periodensystem", "ตารางธาตุ",
        "Periodiska systemet" },
    // UserGuide
    { "User guide", "使用指南", "使用指南", "使い方ガイド", "사용 안내서", "Handleiding",
        "Руководство", "Guide d'utilisation", "Guida", "Brukerveiledning", "Guía de uso",
        "Guia de uso", "Anleitung", "คู่มือการใช้งาน", "Användarguide" },
    // Back
    { "Back", "返回", "返回", "戻る", "뒤로", "Terug", "Назад", "Retour", "Indietro", "Tilbake",
        "Atrás", "Voltar", "Zurück", "กลับ", "Tillbaka" },
    // Labels
    { "Labels", "标签", "標籤", "ラベル", "라벨", "Labels", "Подписи", "Étiquettes", "Etichette",
        "Etiketter", "Etiquetas", "Etiquetas", "Beschriftung", "ป้ายกำกับ", "Etiketter" },
    // LabelNone
    { "None", "无", "無", "なし", "없음", "Geen", "Нет", "Aucune", "Nessuna", "Ingen", "Ninguna",
        "Nenhuma", "Keine", "ไม่มี", "Ingen" },
    // LabelMass
    { "Mass", "质量", "質量", "質量", "질량", "Massa", "Масса", "Masse", "Massa", "Masse", "Masa",
        "Massa", "Masse", "มวล", "Massa" },
    // LabelVolume
    { "Volume", "体积", "體積", "体積", "부피", "Volume", "Объём", "Volume", "Volume", "Volum",
        "Volumen", "Volume", "Volumen", "ปริมาตร", "Volym" },
    // LabelAmount
    { "Amount", "物质的量", "物質的量", "物質量", "몰수", "Stofhoeveelheid", "Количество вещества",
        "Quantité de matière", "Quantità di sostanza", "Stoffmengde", "Cantidad de sustancia",
        "Quantidade de matéria", "Stoffmenge", "จำนวนโมล", "Substansmängd" },
    // LabelTemp
    { "Temperature", "温度", "溫度", "温度", "온도", "Temperatuur", "Температура", "Température",
        "Temperatura", "Temperatur", "Temperatura", "Temperatura", "Temperatur", "อุณหภูมิ",
        "Temperatur" },
    // LabelConc
    { "Concentration", "浓度", "濃度", "濃度", "농도", "Concentratie", "Концентрация",
        "Concentration", "Concentrazione", "Konsentrasjon", "Concentración", "Concentração",
        "Konzentration", "ความเข้มข้น", "Koncentration" },
    // Reset
    { "Reset", "重置", "重設", "リセット", "초기화", "Wissen", "Сброс", "Réinitialiser", "Azzera",
        "Nullstill", "Reiniciar", "Reiniciar", "Zurücksetzen", "รีเซ็ต", "Återställ" },
    // ResetAsk
    { "Clear every piece of apparatus from the bench and start a new lab report?",
        "清除实验台上的所有器材并开始新的实验报告？", "清除實驗台上的所有器材並開始新的實驗報告？",
        "実験台の器具をすべて片付けて、新しい実験レポートを始めますか？",
        "실험대의 모든 기구를 치우고 새 실험 보고서를 시작할까요?",
        "Alle apparatuur van de werktafel halen en een nieuw labverslag beginnen?",
        "Убрать со стола всё оборудование и начать новый отчёт?",
        "Retirer tout le matériel de la paillasse et commencer un nouveau rapport ?",
        "Togliere tutta l'attrezzatura dal banco e iniziare una nuova relazione?",
        "Fjerne alt utstyr fra benken og starte en ny labrapport?",
        "¿Quitar todo el material de la mesa y empezar un informe nuevo?",
        "Retirar todo o material da bancada e começar um novo relatório?",
        "Alle Geräte vom Labortisch räumen und einen neuen Laborbericht beginnen?",
        "ล้างอุปกรณ์ทั้งหมดออกจากโต๊ะทดลองและเริ่มรายงานการทดลองใหม่หรือไม่",
        "Ta bort all utrustning från bänken och börja en ny labbrapport?" },
    // AboutText
    { "A virtual chemistry lab: build experiments from glassware, chemicals and burners, and "
      "watch every reaction as it happens.",
        "虚拟化学实验室：用玻璃器皿、化学品和灯具搭建实验，观察每个反应的发生。",
        "虛擬化學實驗室：用玻璃器皿、化學品和燈具搭建實驗，觀察每個反應的發生。",
        "仮想化学実験室：ガラス器具、薬品、バーナーで実験を組み立て、すべての反応を目の前で観察"
        "できます。",
        "가상 화학 실험실: 유리 기구, 화학 물질, 버너로 실험을 꾸미고 모든 반응을 눈앞에서 "
        "관찰하세요.",
        "Een virtueel scheikundelab: bouw proeven met glaswerk, chemicaliën en branders en zie "
        "elke reactie gebeuren.",
        "Виртуальная химическая лаборатория: собирайте опыты из посуды, реактивов и горелок и "
        "наблюдайте каждую реакцию.",
        "Un laboratoire de chimie virtuel : montez des expériences avec verrerie, produits et "
        "brûleurs, et observez chaque réaction.",
        "Un laboratorio di chimica virtuale: costruisci esperimenti con vetreria, reagenti e "
        "bruciatori e osserva ogni reazione.",
        "Et virtuelt kjemilaboratorium: bygg forsøk med glassutstyr, kjemikalier og brennere, og "
        "se hver reaksjon skje.",
        "Un laboratorio de química virtual: monta experimentos con material de vidrio, reactivos "
        "y mecheros y observa cada reacción.",
        "Um laboratório de química virtual: monte experiências com vidraria, reagentes e bicos de "
        "gás e observe cada reação.",
        "Ein virtuelles Chemielabor: Baue Versuche aus Glasgeräten, Chemikalien und Brennern und "
        "sieh jeder Reaktion zu.",
        "ห้องปฏิบัติการเคมีเสมือน: สร้างการทดลองจากเครื่องแก้ว สารเคมี และตะเกียง "
        "แล้วดูทุกปฏิกิริยาที่เกิดขึ้น",
        "Ett virtuellt kemilabb: bygg försök av glasutrustning, kemikalier och brännare och se "
        "varje reaktion hända." },
    // Version
    { "Version", "版本", "版本", "バージョン", "버전", "Versie", "Версия", "Version", "Versione",
        "Versjon", "Versión", "Versão", "Version", "เวอร์ชัน", "Version" },
    // Licence
    { "Free software under the GNU GPL, version 3 or later.",
        "自由软件，依据 GNU GPL 第 3 版或更高版本发布。",
        "自由軟體，依據 GNU GPL 第 3 版或更新版本發布。",
        "GNU GPL バージョン 3 以降のもとで配布されるフリーソフトウェアです。",
        "GNU GPL 버전 3 이상에 따라 배포되는 자유 소프트웨어입니다.",
        "Vrije software onder de GNU GPL, versie 3 of later.",
        "Свободная программа под лицензией GNU GPL версии 3 или более поздней.",
        "Logiciel libre sous licence GNU GPL, version 3 ou ultérieure.",
        "Software libero con licenza GNU GPL, versione 3 o successiva.",
        "Fri programvare under GNU GPL, versjon 3 eller senere.",
        "Software libre bajo la GNU GPL, versión 3 o posterior.",
        "Software livre sob a GNU GPL, versão 3 ou posterior.",
        "Freie Software unter der GNU GPL, Version 3 oder später.",
        "ซอฟต์แวร์เสรีภายใต้ GNU GPL รุ่น 3 หรือใหม่กว่า",
        "Fri programvara under GNU GPL, version 3 eller senare." },
    // DataSources
    { "Data sources", "数据来源", "資料來源", "データの出典", "데이터 출처", "Gegevensbronnen",
        "Источники данных", "Sources des données", "Fonti dei dati", "Datakilder",
        "Fuentes de datos", "Fontes dos dados", "Datenquellen", "แหล่งข้อมูล", "Datakällor" },
    // PTSoon
    { "The periodic table arrives in a coming version.", "元素周期表将在后续版本中提供。",
        "元素週期表將在後續版本中提供。", "周期表は今後のバージョンで追加されます。",
        "주기율표는 다음 버전에서 제공됩니다.",
        "Het periodiek systeem komt in een volgende versie.",
        "Таблица Менделеева появится в следующей версии.",
        "Le tableau périodique arrive dans une prochaine version.",
        "La tavola periodica arriverà in una prossima versione.",
        "Periodesystemet kommer i en senere versjon.",
        "La tabla periódica llegará en una próxima versión.",
        "A tabela periódica chega numa próxima versão.",
        "Das Periodensystem kommt in einer späteren Version.", "ตารางธาตุจะมาในเวอร์ชันถัดไป",
        "Periodiska systemet kommer i en senare version." },
    // GuideMissing
    { "The user guide could not be opened.", "无法打开使用指南。", "無法開啟使用指南。",
        "使い方ガイドを開けませんでした。", "사용 안내서를 열 수 없습니다.",
        "De handleiding kon niet worden geopend.", "Не удалось открыть руководство.",
        "Le guide n'a pas pu être ouvert.", "Impossibile aprire la guida.",
        "Brukerveiledningen kunne ikke åpnes.", "No se pudo abrir la guía.",
        "Não foi possível abrir o guia.", "Die Anleitung ließ sich nicht öffnen.",
        "ไม่สามารถเปิดคู่มือการใช้งานได้", "Användarguiden kunde inte öppnas." },
} };

// One name for each column of kLangs, in the same order, so a language added there needs its name
// at the same index here. The names do not depend on the current language: "du" is column 5 and
// reads "Nederlands" whichever language is active.
constexpr Row kLanguageNames
    = { "English", "简体中文", "繁體中文", "日本語", "한국어", "Nederlands", "Русский", "Français",
          "Italiano", "Norsk", "Español", "Português", "Deutsch", "ไทย", "Svenska" };

// Finds the code by comparing it with each entry in turn. The match is exact and case matters:
// "ko" gives 4, but "KO" gives -1, and so does "de", because German is "ge" in this list.
int column(std::string_view lang)
{
    for (std::size_t i = 0; i < kLangs.size(); ++i)
        if (kLangs[i] == lang)
            return static_cast<int>(i);
    // Callers must test for this before using the result as an index, since -1 cast to std::size_t
    // becomes a huge number.
    return -1;
}

} // namespace

// Picks the row by key and the column by language. The two kinds of bad input are treated
// differently: a key out of range gives an empty string, while an unknown or empty language code
// still gives a readable English text.
std::string SettingsTexts::text(Key key, std::string_view lang)
{
    // Key is a plain enum, so a value cast from an integer can lie outside the table. KeyCount is
    // the number of rows and not a text, so it is refused as well.
    if (key < 0 || key >= KeyCount)
        return {};
    const int c = column(lang);
    // The fallback is column 0, which makes it a rule that English stays first in kLangs and in
    // each row. The string_view from the table is copied into a string that the caller owns.
    return std::string(
        kTexts[static_cast<std::size_t>(key)][static_cast<std::size_t>(c < 0 ? 0 : c)]);
}

// Reads iLoc::LG at the moment of the call. A string fetched earlier keeps its old language, which
// is why a page has to fetch its texts again to follow a change.
std::string SettingsTexts::text(Key key)
{
    return text(key, iLoc::LG);
}

// Unlike text(), this does not fall back to English, because showing "English" for an unknown code
// would name the wrong language. "th" gives "ไทย", a code such as "xx" comes back as "xx", and an
// empty code gives an empty string.
std::string SettingsTexts::languageName(std::string_view code)
{
    const int c = column(code);
    return c < 0 ? std::string(code) : std::string(kLanguageNames[static_cast<std::size_t>(c)]);
}

// Number 8 is answered before the presets are consulted, so its name does not depend on them or on
// the language. Any other number is looked up with atmPreset().
std::string SettingsTexts::atmName(int n, std::string_view lang)
{
    // Number 8 comes only from old records and labs: natural air in every language.
    if (n == 8)
        return "Natural Air";
    const cAtmPreset* p = atmPreset(n);
    // A number without a preset gives an empty name, so a caller that shows the result should
    // expect an empty string.
    if (!p)
        return {};
    // Only the exact code "zh" selects the Chinese name. "tw" gets the English one, although
    // kTexts has a separate column for it.
    return std::string(lang == "zh" ? p->zh : p->en);
}
