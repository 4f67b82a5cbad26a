// A picture set made of a folder of photos: its JPEG pictures copied into a new set folder, which appears
// whole or not at all.
#include "NewSet.h"

#include "FileError.h"
#include "PairFile.h"
#include "PictureFileLimit.h"
#include "PictureSets.h"
#include "RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char kPictureSuffix[] = ".jpg";
// Hidden, so that the set list never shows a copy under way or one a crash left behind.
constexpr char kCopyFolderPattern[] = ".zapamo-nova-sada-XXXXXX";
// Progress is told, and a cancel heard, after each piece of a file.
constexpr qint64 kCopyPiece = 8LL * 1024 * 1024;
// Where the kernel cannot copy by itself, the bytes pass through a buffer this large.
constexpr std::size_t kBufferBytes = 1024 * 1024;
constexpr std::array<unsigned char, 3> kJpegStart{0xFF, 0xD8, 0xFF};
constexpr mode_t kOwnerReadWrite = S_IRUSR | S_IWUSR;
constexpr QFile::Permissions kSetFolderPermissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                   | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
                                                   | QFile::ExeOther;

// The back and the pairs file are copied under their own names; faces become "<name>.jpg".
enum class FileKind { Face, AsItIs };

struct PlannedFile {
    QString source;
    QString name;
    QString target;
    FileKind kind;
};

struct CopyPlan {
    std::vector<PlannedFile> files;
    std::vector<LeftOutFile> leftOut;
    qint64 bytes = 0;
};

bool keptAsItIs(const QString& name)
{
    return name.compare(QLatin1String(kBackPictureName), Qt::CaseInsensitive) == 0
        || name.compare(QLatin1String(kPairFileName), Qt::CaseInsensitive) == 0;
}

bool hasJpegSuffix(const QString& name)
{
    const QString suffix = QFileInfo(name).suffix();
    return suffix.compare(u"jpg", Qt::CaseInsensitive) == 0 || suffix.compare(u"jpeg", Qt::CaseInsensitive) == 0;
}

// Names are kept apart without regard to case: the back is found so, and a set may go to a disk that
// does not tell case. A face never takes the back's name.
QString unusedFaceName(const QString& name, QSet<QString>& taken)
{
    const QString base = name.left(name.lastIndexOf(u'.'));
    QString candidate = base + QLatin1String(kPictureSuffix);
    for (int n = 2; taken.contains(candidate.toCaseFolded()); ++n)
        candidate = QStringLiteral("%1 (%2)%3").arg(base).arg(n).arg(QLatin1String(kPictureSuffix));
    taken.insert(candidate.toCaseFolded());
    return candidate;
}

// Files already named "*.jpg" keep their names; renamed ones give way to them.
int namingRank(const QFileInfo& entry)
{
    if (keptAsItIs(entry.fileName()))
        return 0;
    return entry.fileName().endsWith(QLatin1String(kPictureSuffix)) ? 1 : 2;
}

CopyPlan planCopy(const QString& sourceFolder)
{
    QFileInfoList entries = QDir(sourceFolder).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    std::stable_sort(entries.begin(), entries.end(),
                     [](const QFileInfo& a, const QFileInfo& b) { return namingRank(a) < namingRank(b); });
    CopyPlan plan;
    QSet<QString> taken{QString::fromLatin1(kBackPictureName), QString::fromLatin1(kPairFileName)};
    for (const QFileInfo& entry : entries) {
        const QString name = entry.fileName();
        if (entry.isDir())
            plan.leftOut.push_back({name, LeftOutReason::Folder});
        else if (keptAsItIs(name))
            plan.files.push_back({entry.filePath(), name, name, FileKind::AsItIs});
        else if (hasJpegSuffix(name))
            plan.files.push_back({entry.filePath(), name, unusedFaceName(name, taken), FileKind::Face});
        else
            plan.leftOut.push_back({name, LeftOutReason::NotJpeg});
        if (!entry.isDir() && entry.isFile())
            plan.bytes += entry.size();
    }
    return plan;
}

[[noreturn]] void failToWrite(const QString& path, int error)
{
    throw FileError(FileError::Action::AddSet, FileError::Kind::CannotWrite, path,
                    QString::fromLocal8Bit(std::strerror(error)));
}

bool startsAsJpeg(int descriptor)
{
    std::array<unsigned char, kJpegStart.size()> start{};
    return ::pread(descriptor, start.data(), start.size(), 0) == static_cast<ssize_t>(start.size())
        && start == kJpegStart;
}

// The bytes copied so far of the whole folder, told to the caller, who may cancel.
class Progress {
public:
    Progress(const CopyProgress& report, qint64 total) : report(report), total(total) {}
    bool Add(qint64 bytes)
    {
        done += bytes;
        return !report || report(done, total);
    }

private:
    const CopyProgress& report;
    qint64 total;
    qint64 done = 0;
};

enum class CopyOutcome { Copied, ReadFailed, Cancelled };

class FileCopier {
public:
    explicit FileCopier(Progress& progress) : progress(progress), buffer(kBufferBytes) {}

    // Copies to the end of the file, as long as it turns out to be; write failures throw.
    CopyOutcome Copy(int in, int out, const QString& target)
    {
        bool kernelCopies = true;
        for (;;) {
            ssize_t copied = kernelCopies ? ::copy_file_range(in, nullptr, out, nullptr, kCopyPiece, 0) : -1;
            // The kernel copies within one file system, on most; elsewhere, or on any trouble, plain reads
            // and writes go on from where it stopped and tell a read's failure from a write's.
            if (copied < 0) {
                kernelCopies = false;
                copied = copyThroughBuffer(in, out, target);
            }
            if (copied < 0)
                return CopyOutcome::ReadFailed;
            if (copied == 0)
                return CopyOutcome::Copied;
            if (!progress.Add(copied))
                return CopyOutcome::Cancelled;
        }
    }

private:
    ssize_t copyThroughBuffer(int in, int out, const QString& target)
    {
        ssize_t total = 0;
        while (total < kCopyPiece) {
            const ssize_t read = ::read(in, buffer.data(), buffer.size());
            if (read < 0 && errno == EINTR)
                continue;
            if (read <= 0)
                return read < 0 ? -1 : total;
            writeAll(out, read, target);
            total += read;
        }
        return total;
    }

    void writeAll(int out, ssize_t length, const QString& target)
    {
        for (ssize_t written = 0; written < length;) {
            const ssize_t now = ::write(out, buffer.data() + written, static_cast<std::size_t>(length - written));
            if (now < 0 && errno != EINTR)
                failToWrite(target, errno);
            written += now > 0 ? now : 0;
        }
    }

    Progress& progress;
    std::vector<char> buffer;
};

class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor(descriptor) {}
    ~Descriptor()
    {
        if (descriptor >= 0)
            ::close(descriptor);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return descriptor; }

private:
    int descriptor;
};

// The copy is writable by its owner whatever the source was, or the set listing would leave it out.
int createTarget(const QString& target)
{
    const int out = ::open(QFile::encodeName(target).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    struct stat status {};
    if (out < 0 || ::fstat(out, &status) != 0)
        failToWrite(target, errno);
    if ((status.st_mode & kOwnerReadWrite) != kOwnerReadWrite)
        ::fchmod(out, status.st_mode | kOwnerReadWrite);
    return out;
}

// Nothing of a file left out stays in the set.
CopyOutcome copyFile(const PlannedFile& file, const QString& folder, FileCopier& copier, LeftOutReason& why)
{
    const RegularFile in(file.source);
    if (!in.IsOpen()) {
        why = in.Failure(FileError::Action::AddSet).kind == FileError::Kind::NotRegularFile
                ? LeftOutReason::NotRegularFile
                : LeftOutReason::Unreadable;
        return CopyOutcome::ReadFailed;
    }
    if (in.Size() > kMaxPictureFileBytes) {
        why = LeftOutReason::TooLarge;
        return CopyOutcome::ReadFailed;
    }
    if (file.kind == FileKind::Face && !startsAsJpeg(in.Descriptor())) {
        why = LeftOutReason::NotJpeg;
        return CopyOutcome::ReadFailed;
    }
    const QString target = folder + file.target;
    const Descriptor out(createTarget(target));
    const CopyOutcome outcome = copier.Copy(in.Descriptor(), out.get(), target);
    why = LeftOutReason::Unreadable;
    if (outcome == CopyOutcome::ReadFailed)
        QFile::remove(target);
    return outcome;
}

// A face stored under a new name ("kocka.jpeg" as "kocka.jpg") keeps its place in the pair file.
void renameInPairFile(const CopyPlan& plan, const QString& folder)
{
    QHash<QString, QString> renamed;
    const PlannedFile* pairFile = nullptr;
    for (const PlannedFile& file : plan.files) {
        if (file.kind == FileKind::Face && file.name != file.target)
            renamed.insert(file.name, file.target);
        else if (file.name.compare(QLatin1String(kPairFileName), Qt::CaseInsensitive) == 0)
            pairFile = &file;
    }
    QFile copied(folder + (pairFile ? pairFile->target : QString()));
    if (!pairFile || renamed.isEmpty() || copied.size() > kMaxPairFileBytes || !copied.open(QIODevice::ReadWrite))
        return;
    const QByteArray text = RenameInPairs(copied.readAll(), renamed);
    copied.resize(0);
    if (copied.write(text) != text.size())
        failToWrite(copied.fileName(), EIO);
}

// Written to the disk before the set appears, so that a crash never leaves a set of empty pictures.
void flushToDisk(const QString& folder)
{
    const Descriptor opened(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (opened.get() < 0 || ::syncfs(opened.get()) != 0)
        failToWrite(folder, errno);
}

// Never over anything of that name, even one made while copying.
bool renameWithoutReplacing(const QString& from, const QString& to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno == EEXIST)
        return false;
    // A file system that cannot promise it is asked first.
    if (errno != EINVAL && errno != ENOSYS)
        failToWrite(to, errno);
    struct stat status {};
    if (::lstat(target.constData(), &status) == 0)
        return false;
    if (::rename(source.constData(), target.constData()) != 0)
        failToWrite(to, errno);
    return true;
}

} // namespace

// A name starting with a dot would be a hidden folder, which the set list leaves out.
SetNameProblem SetNameProblemOf(const QString& name)
{
    if (name.isEmpty() || name.contains(QChar(0)) || name == QLatin1String("..") || name == QLatin1String("."))
        return SetNameProblem::Impossible;
    if (name.contains(u'/'))
        return SetNameProblem::Slash;
    if (name.startsWith(u'.'))
        return SetNameProblem::Hidden;
    return SetNameProblem::None;
}

bool IsNameTaken(const QString& place, const QString& name)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(place + name).constData(), &status) == 0;
}

NewSetResult MakeSetFromFolder(const QString& sourceFolder, const QString& place, const QString& name,
                               const CopyProgress& progress)
{
    const CopyPlan plan = planCopy(sourceFolder);
    NewSetResult result;
    result.leftOut = plan.leftOut;
    QTemporaryDir copy(place + QLatin1String(kCopyFolderPattern));
    if (!copy.isValid())
        failToWrite(place, EACCES);
    const QString folder = copy.path() + u'/';
    Progress told(progress, plan.bytes);
    FileCopier copier(told);
    for (const PlannedFile& file : plan.files) {
        LeftOutReason why{};
        const CopyOutcome outcome = copyFile(file, folder, copier, why);
        if (outcome == CopyOutcome::Cancelled)
            return {NewSetResult::Outcome::Cancelled, 0, {}};
        if (outcome == CopyOutcome::ReadFailed)
            result.leftOut.push_back({file.name, why});
        else if (file.kind == FileKind::Face)
            ++result.pictures;
    }
    if (result.pictures == 0) {
        result.outcome = NewSetResult::Outcome::NoPictures;
        return result;
    }
    renameInPairFile(plan, folder);
    flushToDisk(folder);
    QFile::setPermissions(copy.path(), kSetFolderPermissions);
    if (!renameWithoutReplacing(copy.path(), place + name)) {
        result.outcome = NewSetResult::Outcome::NameTaken;
        return result;
    }
    copy.setAutoRemove(false);
    return result;
}
