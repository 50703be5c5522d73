# Data files that are symbolic links are saved through the link: the journal and the counter of the
# no-tax edition link to files of this year in the data folder; a posting rewrites the link targets
# and the links stay links.
file link data03ca.txt journal2026.txt
file link data03no.txt counter2026.txt
click Form1.Option2
click Form1.Command1
click Form18.Command1
click Form13.Command2
show form2.MSFlexGrid1(2)
show form2.Label12
type form2.Text1 125
type form2.Text2 100
type form2.Text3 700
type form2.Text4 3000
type form2.Text5 売上
click form2.Command1
show messages
show form2.MSFlexGrid1(3)
show file data03ca.txt
show file data03no.txt
show file journal2026.txt
