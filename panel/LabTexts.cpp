/*
 * Looks up the interface's wording for saving, opening and pasting labs in a fixed table with one
 * row per LabText value and one column per language code. A call that names only the text adds the
 * current language and goes on to the two-argument form, which turns the enum value into a row and
 * the code into a column and decodes that cell into a QString. An unknown language falls back to
 * English, and an id outside the table gives an empty string. Markers such as %1 come back
 * unfilled, so the caller puts in names, causes and counts.
 */
#include "panel/LabTexts.h"

#include "settings/iLoc.h"

#include <array>

namespace {

// By iLoc::kCodes: en zh tw jp ko du ru fr it no sp po ge th sw.
using Row = std::array<const char*, 15>;

// Rows are found by position alone: they must stand in the order of LabText, and the names in the
// comments are not checked. Extra rows fail to compile, but a forgotten one compiles, moves the
// later texts up a row and leaves null pointers at the end. Within a row a comma ends a language,
// while neighbouring literals without one join into a single text, as in ConfirmText; a lost comma
// would shift the later languages one column left. The Cause texts are fragments meant to be set
// into the %1 or %2 of a failure message. In LeftOut no space precedes %2, so an inserted list
// must bring its own.
constexpr std::array<Row, static_cast<int>(LabText::Count)> kTexts = { {
    /* SaveAs */
    { "Save lab as…", "实验另存为…", "實驗另存為…", "実験を名前を付けて保存…",
        "실험을 다른 이름으로 저장…", "Lab opslaan als…", "Сохранить лабораторию как…",
        "Enregistrer le labo sous…", "Salva laboratorio come…", "Lagre lab som…",
        "Guardar laboratorio como…", "Salvar laboratório como…", "Labor speichern unter…",
        "บันทึกแล็บเป็น…", "Spara labb som…" },
    /* Open */
    { "Open lab…", "打开实验…", "開啟實驗…", "実験を開く…", "실험 열기…", "Lab openen…",
        "Открыть лабораторию…", "Ouvrir un labo…", "Apri laboratorio…", "Åpne lab…",
        "Abrir laboratorio…", "Abrir laboratório…", "Labor öffnen…", "เปิดแล็บ…", "Öppna labb…" },
    /* Copy */
    { "Copy lab as text", "将实验复制为文本", "將實驗複製為文字", "実験をテキストとしてコピー",
        "실험을 텍스트로 복사", "Lab als tekst kopiëren", "Копировать лабораторию как текст",
        "Copier le labo en texte", "Copia laboratorio come testo", "Kopier lab som tekst",
        "Copiar laboratorio como texto", "Copiar laboratório como texto", "Labor als Text kopieren",
        "คัดลอกแล็บเป็นข้อความ", "Kopiera labb som text" },
    /* Paste */
    { "Paste lab", "粘贴实验", "貼上實驗", "実験を貼り付け", "실험 붙여넣기", "Lab plakken",
        "Вставить лабораторию", "Coller un labo", "Incolla laboratorio", "Lim inn lab",
        "Pegar laboratorio", "Colar laboratório", "Labor einfügen", "วางแล็บ", "Klistra in labb" },
    /* Worksheet */
    { "Worksheet", "实验单", "實驗單", "ワークシート", "활동지", "Werkblad", "Рабочий лист",
        "Fiche de travail", "Scheda di lavoro", "Arbeidsark", "Hoja de trabajo",
        "Folha de trabalho", "Arbeitsblatt", "ใบงาน", "Arbetsblad" },
    /* ConfirmTitle */
    { "Open lab", "打开实验", "開啟實驗", "実験を開く", "실험 열기", "Lab openen",
        "Открыть лабораторию", "Ouvrir le labo", "Apri laboratorio", "Åpne lab",
        "Abrir laboratorio", "Abrir laboratório", "Labor öffnen", "เปิดแล็บ", "Öppna labb" },
    /* ConfirmText */
    { "Replace the bench with “%1”? Everything on it now is cleared and a new lab report "
      "begins.",
        "用“%1”替换实验台吗？台上现有的一切将被清除，并开始新的实验报告。",
        "用「%1」取代實驗台嗎？台上現有的一切將被清除，並開始新的實驗報告。",
        "実験台を「%1」に置き換えますか？今ある器具はすべて片付けられ、新しい実験レポートが始まり"
        "ます。",
        "실험대를 “%1”(으)로 바꿀까요? 지금 있는 모든 것이 치워지고 새 실험 보고서가 "
        "시작됩니다.",
        "De labtafel vervangen door „%1”? Alles wat er nu op staat wordt weggehaald en een nieuw "
        "labverslag begint.",
        "Заменить стол лабораторией «%1»? Всё, что на нём сейчас, будет убрано, и начнётся новый "
        "отчёт.",
        "Remplacer la paillasse par « %1 » ? Tout ce qui s’y trouve sera retiré et un nouveau "
        "compte rendu commence.",
        "Sostituire il banco con «%1»? Tutto ciò che c’è ora viene tolto e inizia una nuova "
        "relazione.",
        "Erstatte labbenken med «%1»? Alt som står der nå fjernes, og en ny labrapport begynner.",
        "¿Sustituir la mesa por «%1»? Todo lo que hay ahora se retira y empieza un nuevo informe.",
        "Substituir a bancada por “%1”? Tudo o que está nela agora será retirado e começa um novo "
        "relatório.",
        "Den Labortisch durch „%1“ ersetzen? Alles, was jetzt darauf steht, wird entfernt, und "
        "ein neues Protokoll beginnt.",
        "แทนที่โต๊ะทดลองด้วย “%1” หรือไม่? ทุกอย่างบนโต๊ะตอนนี้จะถูกเก็บออก "
        "และเริ่มรายงานการทดลองใหม่",
        "Ersätta labbänken med ”%1”? Allt som står där nu tas bort och en ny labbrapport "
        "börjar." },
    /* ConfirmButton */
    { "Open", "打开", "開啟", "開く", "열기", "Openen", "Открыть", "Ouvrir", "Apri", "Åpne",
        "Abrir", "Abrir", "Öffnen", "เปิด", "Öppna" },
    /* Cancel */
    { "Cancel", "取消", "取消", "キャンセル", "취소", "Annuleren", "Отмена", "Annuler", "Annulla",
        "Avbryt", "Cancelar", "Cancelar", "Abbrechen", "ยกเลิก", "Avbryt" },
    /* TapToClose */
    { "Tap to close", "轻触关闭", "輕觸關閉", "タップして閉じる", "탭하여 닫기",
        "Tik om te sluiten", "Коснитесь, чтобы закрыть", "Touchez pour fermer",
        "Tocca per chiudere", "Trykk for å lukke", "Toca para cerrar", "Toque para fechar",
        "Zum Schließen tippen", "แตะเพื่อปิด", "Tryck för att stänga" },
    /* Saved */
    { "The lab was saved as %1.", "实验已保存为 %1。", "實驗已儲存為 %1。",
        "実験を %1 として保存しました。", "실험을 %1(으)로 저장했습니다.",
        "Het lab is opgeslagen als %1.", "Лаборатория сохранена как %1.",
        "Le labo a été enregistré sous %1.", "Il laboratorio è stato salvato come %1.",
        "Laben ble lagret som %1.", "El laboratorio se guardó como %1.",
        "O laboratório foi salvo como %1.", "Das Labor wurde als %1 gespeichert.",
        "บันทึกแล็บเป็น %1 แล้ว", "Labbet sparades som %1." },
    /* SaveFailed */
    { "The lab could not be saved as %1: %2. Your lab is kept.",
        "实验无法保存为 %1：%2。你的实验仍然保留。", "實驗無法儲存為 %1：%2。你的實驗仍然保留。",
        "実験を %1 として保存できませんでした：%2。実験はそのまま残っています。",
        "실험을 %1(으)로 저장할 수 없습니다: %2. 실험은 그대로 남아 있습니다.",
        "Het lab kon niet worden opgeslagen als %1: %2. Je lab blijft bewaard.",
        "Не удалось сохранить лабораторию как %1: %2. Ваша лаборатория не потеряна.",
        "Le labo n’a pas pu être enregistré sous %1 : %2. Votre labo est conservé.",
        "Impossibile salvare il laboratorio come %1: %2. Il tuo laboratorio resta com’è.",
        "Laben kunne ikke lagres som %1: %2. Laben din er beholdt.",
        "No se pudo guardar el laboratorio como %1: %2. Tu laboratorio se conserva.",
        "Não foi possível salvar o laboratório como %1: %2. Seu laboratório foi mantido.",
        "Das Labor konnte nicht als %1 gespeichert werden: %2. Dein Labor bleibt erhalten.",
        "ไม่สามารถบันทึกแล็บเป็น %1 ได้: %2 แล็บของคุณยังอยู่ครบ",
        "Labbet kunde inte sparas som %1: %2. Ditt labb finns kvar." },
    /* CauseFolder */
    { "the folder cannot be written", "该文件夹不可写入", "該資料夾無法寫入",
        "フォルダーに書き込めません", "폴더에 쓸 수 없습니다", "de map is niet beschrijfbaar",
        "в папку нельзя записывать", "le dossier n’est pas accessible en écriture",
        "la cartella non è scrivibile", "mappen kan ikke skrives til",
        "no se puede escribir en la carpeta", "a pasta não pode ser gravada",
        "der Ordner ist schreibgeschützt", "ไม่สามารถเขียนลงในโฟลเดอร์ได้",
        "mappen går inte att skriva i" },
    /* CauseFull */
    { "the disk is full", "磁盘已满", "磁碟已滿", "ディスクがいっぱいです",
        "디스크가 가득 찼습니다", "de schijf is vol", "диск заполнен", "le disque est plein",
        "il disco è pieno", "disken er full", "el disco está lleno", "o disco está cheio",
        "der Datenträger ist voll", "ดิสก์เต็ม", "disken är full" },
    /* CauseWrite */
    { "writing the file failed", "写入文件失败", "寫入檔案失敗", "ファイルの書き込みに失敗しました",
        "파일 쓰기에 실패했습니다", "het schrijven van het bestand mislukte",
        "не удалось записать файл", "l’écriture du fichier a échoué",
        "la scrittura del file non è riuscita", "skrivingen av filen mislyktes",
        "falló la escritura del archivo", "a gravação do arquivo falhou",
        "das Schreiben der Datei ist fehlgeschlagen", "เขียนไฟล์ไม่สำเร็จ",
        "det gick inte att skriva filen" },
    /* OpenFailed */
    { "%1 could not be opened: %2. Your bench is kept.", "无法打开 %1：%2。你的实验台保持不变。",
        "無法開啟 %1：%2。你的實驗台保持不變。",
        "%1 を開けませんでした：%2。実験台はそのままです。",
        "%1을(를) 열 수 없습니다: %2. 실험대는 그대로입니다.",
        "%1 kon niet worden geopend: %2. Je labtafel blijft zoals hij was.",
        "Не удалось открыть %1: %2. Ваш стол остался как был.",
        "%1 n’a pas pu être ouvert : %2. Votre paillasse est conservée.",
        "Impossibile aprire %1: %2. Il tuo banco resta com’è.",
        "%1 kunne ikke åpnes: %2. Labbenken din er uendret.",
        "No se pudo abrir %1: %2. Tu mesa se conserva.",
        "Não foi possível abrir %1: %2. Sua bancada foi mantida.",
        "%1 konnte nicht geöffnet werden: %2. Dein Labortisch bleibt erhalten.",
        "ไม่สามารถเปิด %1 ได้: %2 โต๊ะทดลองของคุณยังเหมือนเดิม",
        "%1 kunde inte öppnas: %2. Din labbänk är kvar." },
    /* PasteFailed */
    { "The text on the clipboard could not be opened as a lab: %1. Your bench is kept.",
        "剪贴板中的文本无法作为实验打开：%1。你的实验台保持不变。",
        "剪貼簿中的文字無法作為實驗開啟：%1。你的實驗台保持不變。",
        "クリップボードのテキストを実験として開けませんでした：%1。実験台はそのままです。",
        "클립보드의 텍스트를 실험으로 열 수 없습니다: %1. 실험대는 그대로입니다.",
        "De tekst op het klembord kon niet als lab worden geopend: %1. Je labtafel blijft zoals "
        "hij was.",
        "Текст из буфера обмена не удалось открыть как лабораторию: %1. Ваш стол остался как "
        "был.",
        "Le texte du presse-papiers n’a pas pu être ouvert comme labo : %1. Votre paillasse est "
        "conservée.",
        "Il testo negli appunti non può essere aperto come laboratorio: %1. Il tuo banco resta "
        "com’è.",
        "Teksten på utklippstavlen kunne ikke åpnes som lab: %1. Labbenken din er uendret.",
        "El texto del portapapeles no se pudo abrir como laboratorio: %1. Tu mesa se conserva.",
        "O texto da área de transferência não pôde ser aberto como laboratório: %1. Sua bancada "
        "foi mantida.",
        "Der Text in der Zwischenablage konnte nicht als Labor geöffnet werden: %1. Dein "
        "Labortisch bleibt erhalten.",
        "ไม่สามารถเปิดข้อความในคลิปบอร์ดเป็นแล็บได้: %1 โต๊ะทดลองของคุณยังเหมือนเดิม",
        "Texten i urklippet kunde inte öppnas som labb: %1. Din labbänk är kvar." },
    /* CauseGone */
    { "the file is no longer there", "该文件已不存在", "該檔案已不存在", "ファイルがもうありません",
        "파일이 더 이상 없습니다", "het bestand is er niet meer", "файла больше нет",
        "le fichier n’existe plus", "il file non c’è più", "filen finnes ikke lenger",
        "el archivo ya no existe", "o arquivo não existe mais", "die Datei ist nicht mehr da",
        "ไม่มีไฟล์นี้แล้ว", "filen finns inte längre" },
    /* CauseNoAccess */
    { "the file may not be read", "没有读取该文件的权限", "沒有讀取該檔案的權限",
        "ファイルを読み取る権限がありません", "파일을 읽을 권한이 없습니다",
        "het bestand mag niet worden gelezen", "нет прав на чтение файла",
        "vous n’avez pas le droit de lire le fichier", "non si ha il permesso di leggere il file",
        "du har ikke tilgang til å lese filen", "no hay permiso para leer el archivo",
        "não há permissão para ler o arquivo", "die Datei darf nicht gelesen werden",
        "ไม่มีสิทธิ์อ่านไฟล์", "filen får inte läsas" },
    /* CauseNotFile */
    { "it is not a file", "它不是文件", "它不是檔案", "ファイルではありません", "파일이 아닙니다",
        "het is geen bestand", "это не файл", "ce n’est pas un fichier", "non è un file",
        "det er ikke en fil", "no es un archivo", "não é um arquivo", "es ist keine Datei",
        "ไม่ใช่ไฟล์", "det är ingen fil" },
    /* CauseTooLarge */
    { "the file is larger than 8 MB", "文件大于 8 MB", "檔案大於 8 MB",
        "ファイルが 8 MB を超えています", "파일이 8MB보다 큽니다", "het bestand is groter dan 8 MB",
        "файл больше 8 МБ", "le fichier dépasse 8 Mo", "il file supera 8 MB",
        "filen er større enn 8 MB", "el archivo supera los 8 MB", "o arquivo tem mais de 8 MB",
        "die Datei ist größer als 8 MB", "ไฟล์ใหญ่กว่า 8 MB", "filen är större än 8 MB" },
    /* CauseNotLab */
    { "it is not a Kolbrin lab", "它不是 Kolbrin 实验", "它不是 Kolbrin 實驗",
        "Kolbrin の実験ではありません", "Kolbrin 실험이 아닙니다", "het is geen Kolbrin-lab",
        "это не лаборатория Kolbrin", "ce n’est pas un labo Kolbrin",
        "non è un laboratorio Kolbrin", "det er ikke en Kolbrin-lab",
        "no es un laboratorio de Kolbrin", "não é um laboratório do Kolbrin",
        "es ist kein Kolbrin-Labor", "ไม่ใช่แล็บของ Kolbrin", "det är inget Kolbrin-labb" },
    /* CauseLink */
    { "it is a link to a place outside its folder", "它是指向其文件夹之外位置的链接",
        "它是指向其資料夾之外位置的連結", "フォルダーの外を指すリンクです",
        "폴더 밖을 가리키는 링크입니다", "het is een koppeling naar een plek buiten de map",
        "это ссылка на место за пределами папки",
        "c’est un lien vers un emplacement hors du dossier",
        "è un collegamento a un luogo fuori dalla cartella",
        "det er en lenke til et sted utenfor mappen", "es un enlace a un lugar fuera de la carpeta",
        "é um atalho para um local fora da pasta",
        "es ist eine Verknüpfung an einen Ort außerhalb des Ordners", "เป็นลิงก์ไปยังตำแหน่งนอกโฟลเดอร์",
        "det är en länk till en plats utanför mappen" },
    /* CauseNewer */
    { "it was made by a newer Kolbrin (format %1); update Kolbrin to open it",
        "它由更新版本的 Kolbrin 制作（格式 %1）；请更新 Kolbrin 后再打开",
        "它由較新版本的 Kolbrin 製作（格式 %1）；請更新 Kolbrin 後再開啟",
        "新しいバージョンの Kolbrin で作られています（形式 %1）。開くには Kolbrin "
        "を更新してください",
        "더 새로운 Kolbrin으로 만들어졌습니다(형식 %1). 열려면 Kolbrin을 업데이트하세요",
        "het is gemaakt met een nieuwere Kolbrin (formaat %1); werk Kolbrin bij om het te openen",
        "она создана более новой версией Kolbrin (формат %1); обновите Kolbrin, чтобы открыть её",
        "il a été créé par un Kolbrin plus récent (format %1) ; mettez Kolbrin à jour pour "
        "l’ouvrir",
        "è stato creato con un Kolbrin più recente (formato %1); aggiorna Kolbrin per aprirlo",
        "den er laget med en nyere Kolbrin (format %1); oppdater Kolbrin for å åpne den",
        "se creó con un Kolbrin más reciente (formato %1); actualiza Kolbrin para abrirlo",
        "foi criado por um Kolbrin mais recente (formato %1); atualize o Kolbrin para abri-lo",
        "es wurde mit einem neueren Kolbrin erstellt (Format %1); aktualisiere Kolbrin, um es "
        "zu öffnen",
        "สร้างด้วย Kolbrin รุ่นที่ใหม่กว่า (รูปแบบ %1) โปรดอัปเดต Kolbrin เพื่อเปิด",
        "det skapades med en nyare Kolbrin (format %1); uppdatera Kolbrin för att öppna det" },
    /* LeftOut */
    { "The lab was opened; %1 part(s) could not be read and were left out%2.",
        "实验已打开；有 %1 个部分无法读取，已略去%2。",
        "實驗已開啟；有 %1 個部分無法讀取，已略去%2。",
        "実験を開きました。%1 個の部分は読み取れず、省略しました%2。",
        "실험을 열었습니다. %1개 부분은 읽을 수 없어 빠졌습니다%2.",
        "Het lab is geopend; %1 onderdeel/onderdelen kon(den) niet worden gelezen en zijn "
        "weggelaten%2.",
        "Лаборатория открыта; пропущено частей, которые не удалось прочитать: %1%2.",
        "Le labo a été ouvert ; %1 partie(s) illisible(s) ont été laissée(s) de côté%2.",
        "Il laboratorio è stato aperto; %1 parte/i illeggibile/i è/sono stata/e omessa/e%2.",
        "Laben ble åpnet; %1 del(er) kunne ikke leses og ble utelatt%2.",
        "Se abrió el laboratorio; %1 parte(s) ilegible(s) se omitió/omitieron%2.",
        "O laboratório foi aberto; %1 parte(s) ilegível(is) foi/foram omitida(s)%2.",
        "Das Labor wurde geöffnet; %1 Teil(e) konnte(n) nicht gelesen werden und wurde(n) "
        "ausgelassen%2.",
        "เปิดแล็บแล้ว มี %1 ส่วนที่อ่านไม่ได้และถูกข้ามไป%2",
        "Labbet öppnades; %1 del(ar) kunde inte läsas och utelämnades%2." },
    /* Copied */
    { "The lab is on the clipboard as text.", "实验已作为文本复制到剪贴板。",
        "實驗已作為文字複製到剪貼簿。", "実験をテキストとしてクリップボードにコピーしました。",
        "실험을 텍스트로 클립보드에 복사했습니다.", "Het lab staat als tekst op het klembord.",
        "Лаборатория скопирована в буфер обмена как текст.",
        "Le labo est dans le presse-papiers sous forme de texte.",
        "Il laboratorio è negli appunti come testo.", "Laben ligger på utklippstavlen som tekst.",
        "El laboratorio está en el portapapeles como texto.",
        "O laboratório está na área de transferência como texto.",
        "Das Labor liegt als Text in der Zwischenablage.", "คัดลอกแล็บเป็นข้อความไปยังคลิปบอร์ดแล้ว",
        "Labbet ligger i urklippet som text." },
    /* FileKind */
    { "Kolbrin labs", "Kolbrin 实验", "Kolbrin 實驗", "Kolbrin の実験", "Kolbrin 실험",
        "Kolbrin-labs", "Лаборатории Kolbrin", "Labos Kolbrin", "Laboratori Kolbrin",
        "Kolbrin-laber", "Laboratorios de Kolbrin", "Laboratórios do Kolbrin", "Kolbrin-Labore",
        "แล็บของ Kolbrin", "Kolbrin-labb" },
    /* Untitled */
    { "Untitled lab", "未命名实验", "未命名實驗", "無題の実験", "제목 없는 실험", "Naamloos lab",
        "Лаборатория без названия", "Labo sans titre", "Laboratorio senza titolo", "Lab uten navn",
        "Laboratorio sin título", "Laboratório sem título", "Unbenanntes Labor", "แล็บไม่มีชื่อ",
        "Namnlöst labb" },
} };

} // namespace

// Works in two steps, row from `id` and column from `lang`, and treats bad input differently in
// each: a wrong id has no sensible substitute and yields an empty string, while a wrong language
// still has the English text to show. For example, Saved with "fr" reads row 10, column 7 and
// returns "Le labo a été enregistré sous %1." with its marker still in place. Nothing is cached or
// changed here, so calls may come in any order. A new language needs a code in iLoc::kCodes, a
// wider Row and a text in every row, all at the same position.
QString LabTexts::text(LabText id, std::string_view lang)
{
    // The enumerators carry no explicit values, so they count up from 0 and serve directly as row
    // numbers: SaveAs is 0, Cancel is 8 and Untitled is 27. Giving one of them a value of its own,
    // or inserting one without adding its row at the same place, would break this match. The
    // conversion to an unsigned type also matters for the check that follows: a negative value
    // forced into the enum becomes a huge number instead of staying below zero.
    const auto row = static_cast<std::size_t>(id);
    // One comparison covers both ends of the range, since negative ids have already wrapped to
    // large values. It also catches LabText::Count, which is a valid enumerator but has no row:
    // its value 28 equals the table's size, so it ends here. The test has to come before the table
    // is read, because operator[] of std::array makes no check of its own in ordinary builds. The
    // caller gets a null QString, for which isEmpty() is true.
    if (row >= kTexts.size())
        return {};
    // Column 0 is English, so starting there is what makes English the fallback: if no code
    // matches, the value is simply left as it is. This holds only while English stays the first
    // code in iLoc::kCodes and the first text in each row.
    std::size_t col = 0;
    // The index of the matching code is at once the column, so the order of iLoc::kCodes must be
    // the order of the texts in a row. The comparison is by content, exact and case-sensitive:
    // "ge" is column 12 and picks German, while "de" or "GE" matches nothing and leaves English.
    // The loop runs to the end without stopping at a match, which makes no difference as long as
    // the codes are distinct; with a repeated code the last one would count. Its bound is the
    // length of kCodes, not of Row, so kCodes must not grow beyond the 15 columns.
    for (std::size_t i = 0; i < std::size(iLoc::kCodes); ++i)
        if (iLoc::kCodes[i] == lang)
            col = i;
    // Neither index is checked here; the row was tested above, and the column comes from the loop
    // or is 0. The literals hold UTF-8 bytes, so they must be decoded as such: reading them as
    // Latin-1 would garble the Chinese, Cyrillic and Thai texts, and even the ellipsis in the
    // English "Open lab…". This relies on the compiler keeping the literals in UTF-8. The QString
    // has its own copy of the characters, so the caller may fill its markers without touching the
    // table. A null cell, left by a row with too few texts, would give a null QString.
    return QString::fromUtf8(kTexts[row][col]);
}

// Shorthand for callers that just want the language in use. It adds no rules of its own: the empty
// result for an id without a row and the fall back to English both come from the two-argument
// form.
QString LabTexts::text(LabText id)
{
    // iLoc::LG is read anew on each call, so a language change shows in the next text fetched.
    // Strings returned earlier stay in the old language, and whoever displays them has to ask
    // again.
    return text(id, iLoc::LG);
}
