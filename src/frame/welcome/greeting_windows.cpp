#include "frame/welcome/greeting_windows.h"

#include "domain/dates.h"
#include "domain/school_record.h"
#include "frame/artwork.h"
#include "frame/version.h"
#include "platform/clock.h"
#include "printing/pictures.h"
#include "widgets/theme.h"

#include <QLayout>

namespace sorandi::frame {
namespace {

QString provinceLine(const QString& province)
{
    if (province.isEmpty())
        return {};
    return province == "MERBALIN" ? "Provinsi ZUL " + province : "Provinsi " + province;
}

} // namespace

frmSplash::frmSplash(Context& context) : Greeting("frmSplash", programTitle)
{
    const SchoolRecord school = readSchoolRecord(context.db);
    auto* imgLogoSekolah = new PictureBox(this, "imgLogoSekolah", {96, 96});
    auto* ImgLogoPemda = new PictureBox(this, "ImgLogoPemda", {96, 96});
    const QImage schoolLogo = loadPicture(context.FolderDatabase, "LogoSekolah");
    const QImage regionLogo = loadPicture(context.FolderDatabase, "LogoPemda");
    if (!schoolLogo.isNull() && !regionLogo.isNull()) {
        imgLogoSekolah->setImage(schoolLogo);
        ImgLogoPemda->setImage(regionLogo);
    }
    auto* Image2 = new PictureBox(this, "Image2", {112, 112});
    Image2->setImage(emblem(224));

    const Column letterhead{
        centred("lblInstitusi", school.Provinsi.isEmpty() ? "" : "KANTOR WILAYAH DEPARTEMEN AGAMA", 1),
        centred("LblProvinsi", provinceLine(school.Provinsi)),
        centred("lblkop", school.Namsek, 1.6),
    };
    const Column product{
        centred("lblCompanyProduct", "Sorandi", 2.8),
        centred({}, "untuk Madrasah Aliyah", 1.1),
        centred({}, "DUVEZEVAR TINGKAT SATUAN PENDIDIKAN"),
        centred("lblVersion", versionLine()),
    };
    Label* purpose =
        centred({}, "Diprogram untuk kemudahan pelaksanaan administrasi sekolah dan pengolahan nilai hasil "
                    "belajar berdasarkan Kurikulum Berbasis Kompetensi");
    purpose->setMinimumWidth(660);
    // Nothing on it is a button, so the line tells how it is left, as the welcome picture does.
    auto* lblPetunjuk = new Label(this, "lblPetunjuk", anyKeyHint, Label::Style::Hint);
    lblPetunjuk->setAlignment(Qt::AlignCenter);
    setBody(Column{
        Group{{}, Row{ImgLogoPemda, letterhead, imgLogoSekolah}},
        Group{{}, Column{Row{Stretch{}, Image2, Stretch{}}, product, purpose}},
        lblPetunjuk,
        Row{new Label(this, "txttoday", shortDate(today())), new Clock(this), Stretch{},
            new Label(this, {}, "VELKIRA", Label::Style::Heading)},
    });
}

Label* frmSplash::centred(const QString& name, const QString& text, double boldScale)
{
    auto* label = new Label(this, name, text, Label::Style::Paragraph);
    label->setAlignment(Qt::AlignCenter);
    if (boldScale > 0) {
        theme::embolden(*label, boldScale);
        theme::setTextColour(*label, theme::brand);
    }
    return label;
}

frmKurikulum::frmKurikulum() : Greeting("frmKurikulum", "Selamat Datang di era baru Kurikulum Berbasis Kompetensi")
{
    auto* Image1 = new PictureBox(this, "Image1", {560, 336});
    Image1->setImage(welcomePicture(Image1->size() * 2));
    setBody(Image1);
    layout()->setContentsMargins({});
}

} // namespace sorandi::frame
