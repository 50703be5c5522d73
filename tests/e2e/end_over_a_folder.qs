# A folder that stands in a data file's place when the program ends, where the program holds what it
# took up from the file: the end cannot write the book back, says so, names the folder and the road
# back, and asks whether to end without it. No keeps the program where it was; once the folder is
# moved away, the end writes the book back and says so, and the next start shows it. The no-tax
# journal (its posting says so first); then, in the tax edition, the journal and the balance-sheet
# registry at one end, each message naming its book.
click Form1.Option2
click Form1.Command1
click Form18.Command1
click Form13.Command2
show form2.MSFlexGrid1(2)
file remove data03ca.txt
file folder data03ca.txt
type form2.Text1 120
type form2.Text2 100
type form2.Text3 700
type form2.Text4 3000
click form2.Command1
show messages
echo -- the end over the folder asks
answer confirm no
close form2
show messages
show forms
show file data03ca.txt
echo -- the folder moved away: the end writes the journal back
file rmdir data03ca.txt
close form2
show messages
restart
echo -- the next start
click Form1.Option2
click Form1.Command1
click Form18.Command1
click Form13.Command2
show messages
show form2.MSFlexGrid1(2)
show form2.Label12
echo -- the tax edition: two books at one end
restart
click Form1.Option2
click Form1.Command1
click Form18.Command2
click Form19.Command5
click Form25.Command3
file remove data03ca2.txt
file folder data03ca2.txt
file remove data03ba2.txt
file folder data03ba2.txt
answer confirm no
click Form19.Command1
show messages
show forms
file rmdir data03ca2.txt
file rmdir data03ba2.txt
click Form19.Command1
show messages
restart
echo -- the next start
click Form1.Option2
click Form1.Command1
click Form18.Command2
click Form19.Command5
show messages
show Form25.MSFlexGrid1(3)
click Form25.Command3
click Form19.Command4
click Form22.Command2
show Form23.MSFlexGrid1(1)
