# A data file that links to another of the program's data files is never saved through the link:
# the counter, linked to the balance-sheet registry, refuses the posting with a message naming both
# files, and neither the registry nor the journal changes. A link to a file that is no data file
# (data_file_symlink) is saved through.
file link data03no.txt data03ba.txt
click Form1.Option2
click Form1.Command1
click Form18.Command1
click Form13.Command2
type form2.Text1 125
type form2.Text2 100
type form2.Text3 700
type form2.Text4 3000
type form2.Text5 売上
click form2.Command1
show messages
show form2.MSFlexGrid1(2)
show file data03no.txt
