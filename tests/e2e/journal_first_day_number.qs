# The first day of the no-tax edition, over an empty data folder: opening the journal screen says
# that the journal file is not there yet, and the NO display shows 1, the number that the first
# posting writes (not an empty display). The posting creates the journal file and the counter file.
click Form1.Option2
click Form1.Command1
click Form18.Command1
click Form13.Command2
show messages
show form2.Label12
type form2.Text1 105
type form2.Text2 100
type form2.Text3 700
type form2.Text4 5000
type form2.Text5 最初の売上
click form2.Command1
show messages
show form2.MSFlexGrid1(1)
show form2.Label12
