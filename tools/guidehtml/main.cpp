// guidehtml IN.md OUT.html: the user guide as one self-contained HTML page, through Qt's own
// Markdown reader (GitHub dialect: tables, lists, headings, emphasis, links).

#include <QFile>
#include <QGuiApplication>
#include <QTextDocument>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: guidehtml IN.md OUT.html\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "guidehtml: cannot read %s\n", argv[1]);
        return 1;
    }
    const QString md = QString::fromUtf8(in.readAll());
    QTextDocument doc;
    doc.setMarkdown(md, QTextDocument::MarkdownDialectGitHub);
    QString title = QStringLiteral("Kolbrin user guide");
    // The page keeps its own look: a readable column, the lab's slate headings and tables with
    // lines, whatever the browser's defaults.
    QString body = doc.toHtml();
    const qsizetype start = body.indexOf(QStringLiteral("<body"));
    const qsizetype open = body.indexOf(QLatin1Char('>'), start);
    const qsizetype end = body.lastIndexOf(QStringLiteral("</body>"));
    if (start >= 0 && open > start && end > open)
        body = body.mid(open + 1, end - open - 1);
    const QString page = QStringLiteral(
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
        "<title>%1</title>\n<style>\n"
        "body { font-family: 'Noto Sans', sans-serif; max-width: 46em; margin: 2em auto;"
        " padding: 0 1em; line-height: 1.5; color: #223140; }\n"
        "h1, h2, h3 { color: #2e4255; } h1 { border-bottom: 2px solid #6f93b0; }\n"
        "table { border-collapse: collapse; margin: 1em 0; }\n"
        "td, th { border: 1px solid #c9d5df; padding: 0.3em 0.6em; vertical-align: top; }\n"
        "code { background: #eef2f6; padding: 0 0.2em; }\n"
        "</style>\n</head>\n<body>\n%2\n</body>\n</html>\n")
                             .arg(title, body);
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "guidehtml: cannot write %s\n", argv[2]);
        return 1;
    }
    out.write(page.toUtf8());
    return 0;
}
