# The journal file and its counter file both deleted behind the program (a folder cleaned by
# mistake): opening the journal again from the menu keeps the journal the program holds and says
# that the file was deleted, and takes up the counter as missing, so that the next posting is stored
# at the number after the journal's last entry and writes both files back. Both editions.
click Form1.Option2
click Form1.Command1
click Form18.Command1
click Form13.Command2
file remove data03ca.txt
file remove data03no.txt
click form2.Command6
click Form13.Command2
show messages
show form2.MSFlexGrid1(3)
show form2.Label12
echo -- the next posting writes both files back
type form2.Text1 120
type form2.Text2 100
type form2.Text3 700
type form2.Text4 3000
type form2.Text5 売上
click form2.Command1
show messages
show form2.MSFlexGrid1(4)
show form2.Label12
show file data03ca.txt
show file data03no.txt
echo -- the tax edition
restart
click Form1.Option2
click Form1.Command1
click Form18.Command2
click Form19.Command5
click Form25.Command3
file remove data03ca2.txt
file remove data03no2.txt
click Form19.Command5
show messages
show forms
show Form25.MSFlexGrid1(3)
show Form25.Label14
echo -- the next posting writes both files back
type Form25.Text1 120
type Form25.Text2 100
type Form25.Text3 700
type Form25.Text5 3,300
type Form25.Text6 売上
click Form25.Command2
show messages
show Form25.MSFlexGrid1(4)
show Form25.Label14
show file data03ca2.txt
show file data03no2.txt
