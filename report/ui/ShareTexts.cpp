/*
 * Looks up a word of the share pane by language and by position in a constant table. Each row
 * pairs a language code with seven texts, and the lookup walks the rows until the code matches,
 * then uses the enum value as the index into that row. A code without a row gets the English text,
 * so a caller receives a word for unknown codes too. The table is fixed at compile time and
 * nothing is written at run time, so calls share no changing state.
 */
#include "report/ui/ShareTexts.h"

#include <array>

namespace {

// One language. The position of a text is its meaning: `words[i]` has to be the text for the
// `ShareTexts::Word` whose value is i, from Title = 0 to Cut = 6. A new word therefore needs a new
// enum value, a larger array and a text at the same position in every row.
struct Row {
    std::string_view lang;
    std::array<std::string_view, 7>
        words; ///< Title, SavePicture, SendMail, Back, NotSaved, NoMail, Cut
};

// The count is part of the type: a row too many does not compile, while a row too few leaves an
// empty one at the end. English has to stay first, because the fallback takes row 0. The codes are
// the program's own and are compared exactly: German is "ge" here, so "de" would find no row and
// give English.
constexpr std::array<Row, 15> kRows { {
    { "en",
        { "Share the report", "Save picture", "Send by e-mail", "Back",
            "The picture could not be saved: the Pictures folder is missing or cannot be written.",
            "No e-mail program could be opened.",
            "(The report was cut here: it is too long for one e-mail.)" } },
    { "zh",
        { "分享实验报告", "保存图片", "通过电子邮件发送", "返回",
            "无法保存图片：图片文件夹不存在或无法写入。", "无法打开电子邮件程序。",
            "（报告在此截断：内容太长，无法放入一封电子邮件。）" } },
    { "tw",
        { "分享實驗報告", "儲存圖片", "以電子郵件傳送", "返回",
            "無法儲存圖片：圖片資料夾不存在或無法寫入。", "無法開啟電子郵件程式。",
            "（報告在此截斷：內容太長，無法放入一封電子郵件。）" } },
    { "jp",
        { "レポートを共有", "画像を保存", "メールで送る", "戻る",
            "画像を保存できませんでした：ピクチャフォルダがないか、書き込めません。",
            "メールソフトを開けませんでした。",
            "（レポートはここで切れています：1通のメールには長すぎます。）" } },
    { "ko",
        { "보고서 공유", "그림 저장", "이메일로 보내기", "뒤로",
            "그림을 저장할 수 없습니다: 사진 폴더가 없거나 쓸 수 없습니다.",
            "이메일 프로그램을 열 수 없습니다.",
            "(보고서가 여기서 잘렸습니다: 이메일 한 통에 담기에는 너무 깁니다.)" } },
    { "du",
        { "Verslag delen", "Afbeelding opslaan", "Per e-mail versturen", "Terug",
            "De afbeelding kon niet worden opgeslagen: de map Afbeeldingen ontbreekt of is niet "
            "beschrijfbaar.",
            "Er kon geen e-mailprogramma worden geopend.",
            "(Het verslag is hier afgekapt: het is te lang voor één e-mail.)" } },
    { "ru",
        { "Поделиться отчётом", "Сохранить изображение", "Отправить по e-mail", "Назад",
            "Не удалось сохранить изображение: папки «Изображения» нет или в неё нельзя писать.",
            "Не удалось открыть почтовую программу.",
            "(Отчёт обрезан здесь: он слишком длинный для одного письма.)" } },
    { "fr",
        { "Partager le compte rendu", "Enregistrer l'image", "Envoyer par e-mail", "Retour",
            "L'image n'a pas pu être enregistrée : le dossier Images est absent ou protégé en "
            "écriture.",
            "Aucun programme de messagerie n'a pu être ouvert.",
            "(Le compte rendu est coupé ici : il est trop long pour un seul e-mail.)" } },
    { "it",
        { "Condividi la relazione", "Salva immagine", "Invia per e-mail", "Indietro",
            "Impossibile salvare l'immagine: la cartella Immagini manca o non è scrivibile.",
            "Impossibile aprire un programma di posta.",
            "(La relazione è tagliata qui: è troppo lunga per una sola e-mail.)" } },
    { "no",
        { "Del rapporten", "Lagre bilde", "Send på e-post", "Tilbake",
            "Bildet kunne ikke lagres: Bilder-mappen mangler eller er skrivebeskyttet.",
            "Ingen e-postprogram kunne åpnes.",
            "(Rapporten er kuttet her: den er for lang for én e-post.)" } },
    { "sp",
        { "Compartir el informe", "Guardar imagen", "Enviar por correo", "Volver",
            "No se pudo guardar la imagen: la carpeta Imágenes no existe o no se puede escribir.",
            "No se pudo abrir ningún programa de correo.",
            "(El informe se corta aquí: es demasiado largo para un solo correo.)" } },
    { "po",
        { "Partilhar o relatório", "Guardar imagem", "Enviar por e-mail", "Voltar",
            "Não foi possível guardar a imagem: a pasta Imagens não existe ou não pode ser "
            "escrita.",
            "Não foi possível abrir um programa de e-mail.",
            "(O relatório foi cortado aqui: é longo demais para um só e-mail.)" } },
    { "ge",
        { "Bericht teilen", "Bild speichern", "Per E-Mail senden", "Zurück",
            "Das Bild konnte nicht gespeichert werden: Der Ordner „Bilder“ fehlt oder ist "
            "schreibgeschützt.",
            "Es konnte kein E-Mail-Programm geöffnet werden.",
            "(Der Bericht ist hier abgeschnitten: Er ist zu lang für eine E-Mail.)" } },
    { "th",
        { "แชร์รายงาน", "บันทึกรูปภาพ", "ส่งทางอีเมล", "กลับ",
            "บันทึกรูปภาพไม่ได้: ไม่มีโฟลเดอร์รูปภาพหรือเขียนลงไม่ได้", "เปิดโปรแกรมอีเมลไม่ได้",
            "(รายงานถูกตัดที่นี่: ยาวเกินกว่าจะส่งในอีเมลฉบับเดียว)" } },
    { "sw",
        { "Dela rapporten", "Spara bild", "Skicka med e-post", "Tillbaka",
            "Bilden kunde inte sparas: mappen Bilder saknas eller är skrivskyddad.",
            "Inget e-postprogram kunde öppnas.",
            "(Rapporten är avkortad här: den är för lång för ett e-postmeddelande.)" } },
} };

} // namespace

// The view returned points at a string literal, so it stays valid for the whole run and the caller
// need not copy it. `word` is used as an index without a range check and has to be one of the
// enum's values.
std::string_view ShareTexts::text(Word word, std::string_view lang)
{
    // A linear search is enough for 15 short codes. For example, text(NoMail, "fr") passes over
    // the rows before "fr" and returns its words[5], the sentence about the e-mail program.
    for (const Row& r : kRows)
        if (r.lang == lang)
            return r.words[word];
    // Reached when no row has the code: the English row answers.
    return kRows[0].words[word];
}
