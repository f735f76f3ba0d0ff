/* Preloaded into a qtz run to stop it at one system call that changes a file:
 * QINGLAN_FAULT_AT=N picks the N-th such call (from 1), QINGLAN_FAULT=kill
 * kills the process there (SIGKILL, as a power cut or kill -9 would),
 * QINGLAN_FAULT=eio makes that one call fail with EIO and QINGLAN_FAULT=enospc
 * with ENOSPC, as on a full disk. QINGLAN_FAULT_COUNT
 * names a file that receives the number of calls made, for a sweep to know
 * how far to go. Writes to the terminal (fd 0-2) are not counted.
 * QINGLAN_NO_THREADS=N makes every start of a thread from the N-th on fail
 * with EAGAIN, as when the user's threads are used up. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/sendfile.h>
#include <sys/types.h>
#include <unistd.h>

static long calls;

/* True when this call is the one to fail; kills the process when asked to. */
static int faulted(void) {
    static long at = -1;
    static int error; /* 0: kill */
    if (at < 0) {
        const char *n = getenv("QINGLAN_FAULT_AT"), *mode = getenv("QINGLAN_FAULT");
        at = n ? atol(n) : 0;
        error = !mode ? 0 : strcmp(mode, "eio") == 0 ? EIO : strcmp(mode, "enospc") == 0 ? ENOSPC : 0;
    }
    if (++calls != at) return 0;
    if (!error) raise(SIGKILL);
    errno = error;
    return 1;
}

__attribute__((destructor)) static void report_count(void) {
    const char *file = getenv("QINGLAN_FAULT_COUNT");
    if (!file) return;
    FILE *out = fopen(file, "w");
    if (!out) return;
    fprintf(out, "%ld\n", calls);
    fclose(out);
}

#define NEXT(name) ((__typeof__(&name))dlsym(RTLD_NEXT, #name))

ssize_t write(int fd, const void *buf, size_t n) {
    if (fd > 2 && faulted()) return -1;
    return NEXT(write)(fd, buf, n);
}
ssize_t pwrite(int fd, const void *buf, size_t n, off_t at) {
    if (faulted()) return -1;
    return NEXT(pwrite)(fd, buf, n, at);
}
ssize_t pwrite64(int fd, const void *buf, size_t n, off64_t at) {
    if (faulted()) return -1;
    return NEXT(pwrite64)(fd, buf, n, at);
}
int fsync(int fd) {
    if (faulted()) return -1;
    return NEXT(fsync)(fd);
}
int fdatasync(int fd) {
    if (faulted()) return -1;
    return NEXT(fdatasync)(fd);
}
int ftruncate(int fd, off_t size) {
    if (faulted()) return -1;
    return NEXT(ftruncate)(fd, size);
}
int ftruncate64(int fd, off64_t size) {
    if (faulted()) return -1;
    return NEXT(ftruncate64)(fd, size);
}
int rename(const char *from, const char *to) {
    if (faulted()) return -1;
    return NEXT(rename)(from, to);
}
int renameat(int a, const char *from, int b, const char *to) {
    if (faulted()) return -1;
    return NEXT(renameat)(a, from, b, to);
}
int renameat2(int a, const char *from, int b, const char *to, unsigned flags) {
    if (faulted()) return -1;
    return NEXT(renameat2)(a, from, b, to, flags);
}
int unlink(const char *path) {
    if (faulted()) return -1;
    return NEXT(unlink)(path);
}
int unlinkat(int dir, const char *path, int flags) {
    if (faulted()) return -1;
    return NEXT(unlinkat)(dir, path, flags);
}
int rmdir(const char *path) {
    if (faulted()) return -1;
    return NEXT(rmdir)(path);
}
ssize_t copy_file_range(int in, off64_t *inAt, int out, off64_t *outAt, size_t n, unsigned flags) {
    if (faulted()) return -1;
    return NEXT(copy_file_range)(in, inAt, out, outAt, n, flags);
}
ssize_t sendfile(int out, int in, off_t *at, size_t n) {
    if (faulted()) return -1;
    return NEXT(sendfile)(out, in, at, n);
}
ssize_t sendfile64(int out, int in, off64_t *at, size_t n) {
    if (faulted()) return -1;
    return NEXT(sendfile64)(out, in, at, n);
}

int pthread_create(pthread_t *thread, const pthread_attr_t *attr, void *(*start)(void *), void *arg) {
    static long started;
    const char *from = getenv("QINGLAN_NO_THREADS");
    if (from && ++started >= atol(from)) return EAGAIN;
    return NEXT(pthread_create)(thread, attr, start, arg);
}
