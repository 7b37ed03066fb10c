# The channel sheet on paper or as PDF: the core's sheet laid out with Qt's rich text.
target_sources(k39sheet PRIVATE
    sheet/sheet_html.cpp sheet/sheet_html.h
    sheet/sheet_painter.cpp sheet/sheet_painter.h
    sheet/sheet_paper.cpp sheet/sheet_paper.h
    sheet/sheet_pdf.cpp sheet/sheet_pdf.h
)
