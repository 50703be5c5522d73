# The typed code of the no-tax ledger: found in its plain digit form; an empty code or one that is no
# whole number shows the code error on the name line over an empty ledger; a code that names no
# account empties the name line. Then "クリアー" and the printout.
click Form1.Option2
click Form1.Command1
click Form18.Command1
click Form13.Command2
click form2.Command5
echo -- 0100 finds the lines stored as 100, under the name 現金
type Form3.Text1 0100
click Form3.Command1
show messages
show Form3.Label4
show Form3.MSFlexGrid1
echo -- 0800 and +800 find 800 (opening "0" above 640)
type Form3.Text1 0800
click Form3.Command1
show Form3.Label4
show Form3.MSFlexGrid1
type Form3.Text1 +800
click Form3.Command1
show Form3.Label4
show Form3.MSFlexGrid1(2,2)
echo -- 800.0 is the whole number 800
type Form3.Text1 800.0
click Form3.Command1
show Form3.Label4
show Form3.MSFlexGrid1(2,6)
echo -- letters: the code error, the ledger emptied, no message box
type Form3.Text1 abc
click Form3.Command1
show messages
show Form3.Label4
show Form3.MSFlexGrid1
echo -- an empty code and a fraction: the same
type Form3.Text1 100
click Form3.Command1
type Form3.Text1 
click Form3.Command1
show messages
show Form3.Label4
show Form3.MSFlexGrid1
type Form3.Text1 100.5
click Form3.Command1
show Form3.Label4
show Form3.MSFlexGrid1
echo -- 345 names no account: the name line is emptied, the ledger starts from "0"
type Form3.Text1 100
click Form3.Command1
show Form3.Label4
type Form3.Text1 345
click Form3.Command1
show messages
show Form3.Label4
show Form3.MSFlexGrid1
echo -- the totals code 340 as well; 1110 above 640
type Form3.Text1 700
click Form3.Command1
type Form3.Text1 340
click Form3.Command1
show Form3.Label4
show Form3.MSFlexGrid1
type Form3.Text1 1110
click Form3.Command1
show Form3.Label4
show Form3.MSFlexGrid1
echo -- print the ledger of 100: cancel prints nothing; then the printout
type Form3.Text1 100
click Form3.Command1
answer printer cancel
click Form3.Command4
show printout
answer printer ok
click Form3.Command4
show messages
show printout
echo -- "クリアー": empty code box, name line and ledger, the NO header in half-width letters
click Form3.Command3
show Form3.Text1
show Form3.Label4
show Form3.MSFlexGrid1
answer printer ok
click Form3.Command4
show printout
echo -- after "クリアー" the build writes under the header as it stands
type Form3.Text1 1030
click Form3.Command1
show Form3.MSFlexGrid1
