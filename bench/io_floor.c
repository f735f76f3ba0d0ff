/* The least a cooling run can do with its data, as the reference its time is
 * measured against: every AC_Face row stepped with all its columns read, and
 * the bytes of its results written as the run writes them. One 464-byte
 * fac.dat record for each surface row of kind 1-10 and one 488-byte rom.dat
 * record for each room row, both into the staging files beside them
 * (overwritten in place, cut to length, synced), then in one ACLoading
 * transaction a row per room written and the staging files exchanged with the
 * files in place, and the run record written, synced and renamed last; the
 * folder synced after the run record is written, after the exchange and after
 * the rename, as the run's commit syncs it.
 * Nothing is computed: the records carry the row's own numbers.
 *
 * usage: bench_io_floor PROJECT.QTZ DATA_DIR */
#define _GNU_SOURCE
#include <fcntl.h>
#include <sqlite3.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

enum { faceSize = 464, roomSize = 488 };

static void fail(const char* what, const char* detail) {
    fprintf(stderr, "%s: %s\n", what, detail);
    exit(1);
}

struct Out {
    int fd;
    char* buffer;
    size_t used, capacity;
};

static void outOpen(struct Out* o, const char* file) {
    o->fd = open(file, O_WRONLY | O_CREAT, 0644);
    if (o->fd < 0) fail("open", file);
    o->capacity = 1 << 20;
    o->used = 0;
    o->buffer = malloc(o->capacity);
}

static void outFlush(struct Out* o) {
    size_t done = 0;
    while (done < o->used) {
        ssize_t n = write(o->fd, o->buffer + done, o->used - done);
        if (n <= 0) fail("write", "staging file");
        done += (size_t)n;
    }
    o->used = 0;
}

static char* outRecord(struct Out* o, size_t size) {
    if (o->used + size > o->capacity) outFlush(o);
    char* r = o->buffer + o->used;
    memset(r, 0, size);
    o->used += size;
    return r;
}

static void outClose(struct Out* o, off_t length) {
    outFlush(o);
    if (ftruncate(o->fd, length) != 0 || fsync(o->fd) != 0 || close(o->fd) != 0) fail("sync", "staging file");
    free(o->buffer);
}

static void exchange(const char* staged, const char* file) {
    if (renameat2(AT_FDCWD, staged, AT_FDCWD, file, RENAME_EXCHANGE) != 0 && rename(staged, file) != 0)
        fail("rename", file);
}

static void syncFolder(const char* folder) {
    int fd = open(folder, O_RDONLY | O_DIRECTORY);
    if (fd < 0 || fsync(fd) != 0 || close(fd) != 0) fail("sync", folder);
}

static char* joined(const char* a, const char* b) {
    char* r = malloc(strlen(a) + strlen(b) + 1);
    strcpy(r, a);
    strcat(r, b);
    return r;
}

int main(int argc, char** argv) {
    if (argc != 3) fail("usage", "bench_io_floor PROJECT.QTZ DATA_DIR");
    char* base = strdup(argv[1]);
    char* dot = strrchr(base, '.');
    if (dot) *dot = 0;
    char *facec = joined(base, "facec.DB"), *fac = joined(base, "fac.dat"), *rom = joined(base, "rom.dat");
    char *facNext = joined(fac, ".next"), *romNext = joined(rom, ".next");
    char *run = joined(base, "run.txt"), *runNext = joined(base, "run.txt.next");
    char* acLoading = joined(argv[2], "/db/ACLoading.DB");
    char* folder = strdup(argv[1]);
    char* slash = strrchr(folder, '/');
    if (slash) *slash = 0;
    else strcpy(folder, ".");

    sqlite3* db;
    if (sqlite3_open_v2(facec, &db, SQLITE_OPEN_READONLY, NULL) != SQLITE_OK) fail("open", facec);
    sqlite3_stmt* rows;
    if (sqlite3_prepare_v2(db, "SELECT * FROM AC_Face", -1, &rows, NULL) != SQLITE_OK) fail("prepare", facec);

    struct Out faces, rooms;
    outOpen(&faces, facNext);
    outOpen(&rooms, romNext);
    off_t faceBytes = 0, roomBytes = 0;
    int columns = sqlite3_column_count(rows);
    while (sqlite3_step(rows) == SQLITE_ROW) {
        double reals[16] = {0};
        const unsigned char* name = NULL;
        int nameBytes = 0;
        for (int c = 0; c < columns && c < 16; ++c) {
            if (sqlite3_column_type(rows, c) == SQLITE_TEXT) {
                const unsigned char* t = sqlite3_column_text(rows, c);
                int n = sqlite3_column_bytes(rows, c);
                if (c == 2) name = t, nameBytes = n;
                reals[c] = n;
            } else {
                reals[c] = sqlite3_column_double(rows, c);
            }
        }
        int roomNo = (int)reals[0], faceNo = (int)reals[1];
        if (faceNo == 0) {
            char* r = outRecord(&rooms, roomSize);
            memcpy(r, &roomNo, 4);
            if (name) memcpy(r + 5, name, nameBytes > 20 ? 20 : nameBytes);
            memcpy(r + 32, reals + 3, 8 * 3);
            roomBytes += roomSize;
        } else if (faceNo <= 10) {
            char* r = outRecord(&faces, faceSize);
            memcpy(r, &roomNo, 4);
            memcpy(r + 4, &faceNo, 4);
            memcpy(r + 32, reals + 3, 8 * 12);
            faceBytes += faceSize;
        }
    }
    sqlite3_finalize(rows);
    sqlite3_close(db);
    outClose(&faces, faceBytes);
    outClose(&rooms, roomBytes);

    int runFd = open(runNext, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (runFd < 0 || write(runFd, "floor\n", 6) != 6 || fsync(runFd) != 0 || close(runFd) != 0) fail("write", runNext);
    syncFolder(folder);

    sqlite3* shared;
    if (sqlite3_open(acLoading, &shared) != SQLITE_OK) fail("open", acLoading);
    sqlite3_exec(shared, "BEGIN IMMEDIATE; DELETE FROM ACLoading", NULL, NULL, NULL);
    sqlite3_stmt* shape;
    if (sqlite3_prepare_v2(shared, "SELECT * FROM ACLoading LIMIT 0", -1, &shape, NULL) != SQLITE_OK)
        fail("prepare", acLoading);
    const int sharedColumns = sqlite3_column_count(shape);
    sqlite3_finalize(shape);
    char sql[256] = "INSERT INTO ACLoading VALUES (?";
    for (int c = 1; c < sharedColumns; ++c) strcat(sql, ",?");
    strcat(sql, ")");
    sqlite3_stmt* insert;
    if (sqlite3_prepare_v2(shared, sql, -1, &insert, NULL) != SQLITE_OK) fail("prepare", acLoading);
    for (off_t at = 0; at < roomBytes; at += roomSize) {
        sqlite3_bind_int(insert, 1, (int)(at / roomSize));
        sqlite3_bind_text(insert, 2, "办公室", -1, SQLITE_STATIC);
        for (int c = 3; c <= sharedColumns; ++c) sqlite3_bind_double(insert, c, (double)at / c);
        if (sqlite3_step(insert) != SQLITE_DONE) fail("insert", acLoading);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    exchange(facNext, fac);
    exchange(romNext, rom);
    syncFolder(folder);
    if (sqlite3_exec(shared, "COMMIT", NULL, NULL, NULL) != SQLITE_OK) fail("commit", acLoading);
    sqlite3_close(shared);
    if (rename(runNext, run) != 0) fail("rename", run);
    syncFolder(folder);
    return 0;
}
