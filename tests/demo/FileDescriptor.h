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
    // Keeps it from the programs that child processes start, so that a child gets only the
    // descriptors that it is given on purpose: marks it closed on exec (FD_CLOEXEC), after moving
    // it above standard error if it is 0, 1 or 2. A process started with a standard stream closed
    // hands out that number first, and a child would find the descriptor there as that stream.
    void keepFromChildren();

private:
    int descriptor_ = -1;
};

#endif  // TESTS_DEMO_FILE_DESCRIPTOR_H
