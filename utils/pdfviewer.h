#ifndef PDFVIEWER_H
#define PDFVIEWER_H

// Whether the desktop has a program for PDF files. QDesktopServices hands a file to xdg-open
// and reports success as soon as that has started, whatever it finds next, so the manual's
// banner asks xdg-mime for the desktop's default application/pdf handler first.
class PdfViewer
{
public:
    enum Availability {
        Present,
        Absent,
        // No answer (xdg-mime missing, failing or hanging): the desktop services decide.
        Unknown
    };

    static Availability availability();
};

#endif // PDFVIEWER_H
