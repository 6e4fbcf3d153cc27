#include "layoutfile/linkwalk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArrayList>
#include <climits>

#include "toolkit/pathbytes.h"

namespace {

// As many links as the system follows in one path.
constexpr int kMostLinks = 40;

QByteArrayList namesOf(const QByteArray& path) {
    QByteArrayList names;
    for (const QByteArray& name : path.split('/')) {
        if (!name.isEmpty() && name != ".") names.append(name);
    }
    return names;
}

QByteArray currentFolder() {
    char folder[PATH_MAX];
    return ::getcwd(folder, sizeof folder) ? QByteArray(folder) : QByteArray();
}

QByteArray parentOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    return slash <= 0 ? QByteArray() : path.left(slash);
}

QByteArray linkText(int folder, const QByteArray& name) {
    char target[PATH_MAX];
    const ssize_t size = ::readlinkat(folder, name.constData(), target, sizeof target);
    return size < 0 ? QByteArray() : QByteArray(target, size);
}

// The walk: a descriptor on the folder reached, and that folder's path
// (empty for the top), with no link in it.
class Walk {
public:
    explicit Walk(bool fromTop) : at_(fromTop ? QByteArray() : currentFolder()) {
        folder_ = ::open(fromTop ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    }
    ~Walk() { closeFolder(); }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;

    bool started() const { return folder_ >= 0; }
    int folder() const { return folder_; }
    QByteArray pathOf(const QByteArray& name) const { return at_ + '/' + name; }

    void backToTop() {
        closeFolder();
        folder_ = ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
        at_.clear();
    }
    // False when `name` is no folder that can be entered.
    bool enter(const QByteArray& name) {
        const int next =
            ::openat(folder_, name.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (next < 0) return false;
        closeFolder();
        folder_ = next;
        at_ = name == ".." ? parentOf(at_) : pathOf(name);
        return true;
    }

private:
    void closeFolder() {
        if (folder_ >= 0) ::close(folder_);
        folder_ = -1;
    }
    QByteArray at_;
    int folder_ = -1;
};

// The first link on the way to `path` that root may not follow; empty when
// there is none.
QByteArray linkRootMayNotFollow(const QByteArray& path) {
    if (::geteuid() != 0) return {};
    Walk walk(path.startsWith('/'));
    QByteArrayList names = namesOf(path);
    int links = 0;
    while (walk.started() && !names.isEmpty()) {
        const QByteArray name = names.takeFirst();
        struct stat status {};
        // A name that is not there ends the walk: nothing is followed beyond.
        if (::fstatat(walk.folder(), name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0) break;
        if (S_ISLNK(status.st_mode)) {
            if (status.st_uid != 0) return walk.pathOf(name);
            const QByteArray target = linkText(walk.folder(), name);
            if (target.isEmpty() || ++links > kMostLinks) break;
            names = namesOf(target) + names;
            if (target.startsWith('/')) walk.backToTop();
            continue;
        }
        // The file itself, or something in the middle that is no folder.
        if (!walk.enter(name)) break;
    }
    return {};
}

}  // namespace

std::optional<SaveFailure> foreignLinkOnTheWay(const QByteArray& path) {
    const QByteArray link = linkRootMayNotFollow(path);
    if (link.isEmpty()) return std::nullopt;
    SaveFailure failure{SaveFailure::Kind::ForeignLink};
    failure.link = pathText(link);
    return failure;
}
