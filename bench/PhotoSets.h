// Picture sets made at run time: every picture the benchmark decodes is drawn and compressed here.
#pragma once

#include <QSize>
#include <QString>

#include <cstdint>
#include <vector>

struct PhotoSet {
    QString name;
    QSize size;
};

constexpr int kFacesPerSet = 15;

// "foto12" (12 MP), "foto2" (2 MP) and "male" (small), in that order.
const std::vector<PhotoSet>& BenchSets();
// "face01.jpg" for n = 1.
QString FaceName(int n);

// "mnoho": a set of small faces, far more than anyone needs, to time listing and dealing from a big folder.
inline const QString kBigFolderSet = QStringLiteral("mnoho");
constexpr int kBigFolderFaces = 20000;

// Writes every set into the program folder: a back "_o.jpg" and kFacesPerSet faces each,
// photo-like and each different, baseline JPEG at quality 90 with 4:2:0 chroma, as cameras write them.
void MakePhotoSets(const QString& programFolder);
// Writes one photo-like picture of the size, as MakePhotoSets writes them.
void MakePhoto(const QString& path, QSize size, std::uint64_t seed);
// Writes the big folder: a back and kBigFolderFaces copies of one small face.
void MakeBigFolder(const QString& programFolder);
