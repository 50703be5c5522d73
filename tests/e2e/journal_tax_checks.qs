# The entry checks of the tax-edition journal, on its own message line: the date must name a real
# day, each code must be one of the account chart's codes, the amount a number of whole yen within 32
# bits. A failed check changes nothing else: no list selection, no cell, no file (the journal file of
# two lines stays as seeded).
click Form1.Option2
click Form1.Command1
click Form18.Command2
click Form19.Command5
select Form25.List1 免税
select Form25.List2 非課税
echo -- all boxes empty
click Form25.Command2
show Form25.Label12
echo -- dates: letters, 1345, 431, 0
type Form25.Text2 720
type Form25.Text3 100
type Form25.Text1 abc
click Form25.Command2
show Form25.Label12
type Form25.Text1 1345
click Form25.Command2
show Form25.Label12
type Form25.Text1 431
click Form25.Command2
show Form25.Label12
type Form25.Text1 0
click Form25.Command2
show Form25.Label12
echo -- debit codes: empty, 105, 340, 40000
type Form25.Text1 430
type Form25.Text5 5000
type Form25.Text2 
click Form25.Command2
show Form25.Label12
type Form25.Text2 105
click Form25.Command2
show Form25.Label12
type Form25.Text2 340
click Form25.Command2
show Form25.Label12
type Form25.Text2 40000
click Form25.Command2
show Form25.Label12
echo -- credit codes: letters, 1010, 100.5
type Form25.Text2 720
type Form25.Text3 x
click Form25.Command2
show Form25.Label12
type Form25.Text3 1010
click Form25.Command2
show Form25.Label12
type Form25.Text3 100.5
click Form25.Command2
show Form25.Label12
echo -- amounts: empty, letters, 2,147,483,648
type Form25.Text3 100
type Form25.Text5 
click Form25.Command2
show Form25.Label12
type Form25.Text5 abc
click Form25.Command2
show Form25.Label12
type Form25.Text5 2,147,483,648
click Form25.Command2
show Form25.Label12
echo -- nothing else changed
show Form25.List1
show Form25.List2
show Form25.Label14
show Form25.Text1
show Form25.Text6
expect Form25.MSFlexGrid1(3,0) 
show messages
