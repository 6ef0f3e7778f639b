#ifndef TESTS_DEMO_FILE_DESCRIPTOR_H
#define TESTS_DEMO_FILE_DESCRIPTOR_H

// The one owner of an open file descriptor: it closes the descriptor when it goes, on every path
// out of a test, a thrown one included. Moving hands the descriptor over.
class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int descriptor);
    ~FileDescriptor();

    FileDescriptor(FileDescriptor&& other) noexcept;
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    [[nodiscard]] int get() const;
    [[nodiscard]] bool isOpen() const;
    // Closes it now and says so by throwing if close fails; closing a closed one does nothing.
    void close();
    // Marks it to be closed in a program that a child process starts (FD_CLOEXEC), so that a
    // child gets only the descriptors that it is given on purpose.
    void closeOnExec() const;

private:
    int descriptor_ = -1;
};

#endif  // TESTS_DEMO_FILE_DESCRIPTOR_H
