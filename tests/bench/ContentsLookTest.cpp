// The contents inside their glass, painted through the window's view, against pictures kept in
// tests/bench/look/ from the way the glass cut its contents before (an offscreen copy of the layers
// masked by the glass's inside). Antialiased edges may differ a little, nothing else may.
// KOLBRIN_LOOK_WRITE=1 writes the pictures anew (only when the look is meant to change).

#include "ContentsFixture.h"

#include <QDir>

#include <algorithm>
#include <cstdlib>

namespace {

class LookFixture : public ContentsFixture {
public:
    void TestBody() override { }
    using ContentsFixture::add;
};

struct Scene {
    const char* name;
    double scale; ///< the window's scale over the design size
    QRectF area; ///< what is compared, bench units
    void (*build)(LookFixture&);
};

void layered(LookFixture& f, iDevice* v)
{
    const double cap = v->device()->cVol;
    f.add(v, "SiO2", 0.1 * cap);
    f.add(v, "H2O", 0.4 * cap);
    f.add(v, "AgNO3", 0.03 * cap);
    f.add(v, "C8H18", 0.12 * cap);
}

void layers(LookFixture& f)
{
    const char* types[] = { "Beaker1", "Awl", "Boiler", "TT", "Bowl" };
    for (int i = 0; i < 5; ++i)
        layered(f, f.placeVessel(types[i], { 180.0 + i * 150, 640 }));
    f.tick(200);
}

void cloud(LookFixture& f)
{
    std::vector<iDevice*> out;
    const char* types[] = { "Beaker2", "Awl2", "Boiler2" };
    for (int i = 0; i < 3; ++i) {
        iDevice* v = f.placeVessel(types[i], { 300.0 + i * 160, 600 });
        f.add(v, "H2O", 0.5 * v->device()->cVol);
        f.add(v, "AgNO3", 0.04 * v->device()->cVol);
        out.push_back(v);
    }
    f.tick(40);
    for (iDevice* v : out)
        f.add(v, "NaCl", 0.02 * v->device()->cVol);
    f.tick(70);
}

void tilted(LookFixture& f)
{
    iDevice* target = f.placeVessel("Beaker1", { 400, 660 });
    iDevice* pourer = f.placeVessel("Awl", { 250, 640 });
    f.add(pourer, "H2O", 120);
    f.add(pourer, "C8H18", 30);
    f.tick(60);
    pourer->iMoveTo(target);
    f.tick(40);
    pourer->setHandle(-70);
    f.tick();
}

void PrintTo(const Scene& s, std::ostream* os)
{
    *os << s.name;
}

const Scene kScenes[] = {
    { "layers", 1, { 110, 470, 760, 190 }, layers },
    { "cloud", 1, { 250, 480, 420, 140 }, cloud },
    { "tilted", 1, { 180, 420, 360, 260 }, tilted },
    { "layers_2x", 2, { 110, 470, 760, 190 }, layers },
};

/// The window's pixels of a bench area.
QImage around(LookFixture& f, const QRectF& area)
{
    const QRect px = f.view->mapFromScene(area).boundingRect();
    return f.frame().copy(px).convertToFormat(QImage::Format_ARGB32);
}

QString lookDir()
{
    return QStringLiteral(KOLBRIN_SOURCE_DIR "/tests/bench/look");
}

class ContentsLook : public ::testing::TestWithParam<Scene> { };

TEST_P(ContentsLook, StaysCloseToTheKeptPicture)
{
    LookFixture f;
    f.setWindowScale(GetParam().scale);
    GetParam().build(f);
    const QImage now = around(f, GetParam().area);
    const QString file = lookDir() + '/' + GetParam().name + QStringLiteral(".png");
    if (qEnvironmentVariableIsSet("KOLBRIN_LOOK_WRITE")) {
        QDir().mkpath(lookDir());
        ASSERT_TRUE(now.save(file));
        return;
    }
    const QImage kept = QImage(file).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(kept.isNull()) << file.toStdString();
    ASSERT_EQ(kept.size(), now.size());
    // An antialiased edge may move by a fraction of a pixel: a few pixels may differ a lot, the
    // picture as a whole hardly at all.
    long long sum = 0;
    int far = 0;
    for (int y = 0; y < now.height(); ++y) {
        const QRgb* a = reinterpret_cast<const QRgb*>(now.constScanLine(y));
        const QRgb* b = reinterpret_cast<const QRgb*>(kept.constScanLine(y));
        for (int x = 0; x < now.width(); ++x) {
            const int d = std::max({ std::abs(qRed(a[x]) - qRed(b[x])),
                std::abs(qGreen(a[x]) - qGreen(b[x])), std::abs(qBlue(a[x]) - qBlue(b[x])) });
            sum += d;
            far += d > 48;
        }
    }
    const double pixels = double(now.width()) * now.height();
    if (const QString dir = qEnvironmentVariable("KOLBRIN_SNAPSHOT_DIR"); !dir.isEmpty()) {
        QDir().mkpath(dir);
        now.save(QDir(dir).filePath(QStringLiteral("look_") + GetParam().name + ".png"));
    }
    EXPECT_LT(double(sum) / pixels, 1.0) << "mean difference per pixel";
    EXPECT_LT(far / pixels, 0.004) << far << " pixels differ by more than 48";
}

INSTANTIATE_TEST_SUITE_P(Scenes, ContentsLook, ::testing::ValuesIn(kScenes),
    [](const ::testing::TestParamInfo<Scene>& i) { return std::string(i.param.name); });

} // namespace
